#pragma once
// A fresh, empty data folder for one test, made the game's persistent data path.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Platform.h"

inline std::filesystem::path UseNewDataFolder(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("tollamer-" + tag + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder " + pattern);
  }
  engine::Platform::SetPersistentDataPath(pattern);
  return pattern;
}
