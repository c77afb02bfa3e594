#pragma once
// Zip extraction that never writes outside the target folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct ZipResult {
  bool ok = false;
  std::string error;
  int files = 0;
};

class Zip {
 public:
  static ZipResult ExtractFile(const std::filesystem::path& archive, const std::filesystem::path& target);
  static ZipResult ExtractBytes(std::string_view archive, const std::filesystem::path& target);
};

}  // namespace engine
