#pragma once
// The persistent data folder and whole-file reads and writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Platform {
 public:
  // TOLLAMER_DATA_DIR, else $XDG_DATA_HOME/tollamer, else ~/.local/share/tollamer; created on first use.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(const std::string& path);

  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Writes a temporary file beside the target, then renames it over the target, so a
  // crash or a full disk never leaves a cut file. Returns false (and logs) on failure.
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
