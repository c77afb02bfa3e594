#pragma once
// What every fuzz target shares: a quiet log (printing each rejected input would be most of
// the work) and a fresh data folder of its own.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"

inline void QuietFuzzing() {
  static const bool done = [] {
    engine::Log::SetTerminalEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("tollamer-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Platform::SetPersistentDataPath(folder.string());
    return true;
  }();
  (void)done;
}
