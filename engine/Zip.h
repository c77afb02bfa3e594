#pragma once
// Zip extraction that never writes outside the target folder. Entries whose path would
// leave it, and links, are skipped with a warning; an archive that fails part-way, or that
// passes the caps, changes nothing in the target.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct ZipResult {
  bool ok = false;
  std::string error;
  int files = 0;
};

// Far above any real level archive; a few kilobytes of archive can unpack to gigabytes.
struct ZipLimits {
  size_t maxEntries = 10000;
  uint64_t maxTotalBytes = 256ull << 20;
};

class Zip {
 public:
  static ZipResult ExtractFile(const std::filesystem::path& archive, const std::filesystem::path& target,
                               const ZipLimits& limits = {});
  static ZipResult ExtractBytes(std::string_view archive, const std::filesystem::path& target,
                                const ZipLimits& limits = {});
};

}  // namespace engine
