#pragma once
// Writes a zip archive of (name, content) entries to a file and returns its bytes.

#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"

inline std::string MakeZip(const std::filesystem::path& where,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* z = zip_open(where.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : entries) {
    zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
    zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
  }
  zip_close(z);
  return engine::Platform::ReadFile(where).value();
}
