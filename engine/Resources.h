#pragma once
// Text resources by name from resources/ ("Levels/Level_1" finds Levels/Level_1.json or .txt).

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  // TOLLAMER_RESOURCES, else SetRoot, else resources/ beside or above the executable,
  // else the source tree's resources/.
  static std::filesystem::path Root();
  static void SetRoot(const std::filesystem::path& root);

  // A name is a relative path without "..": resource names can come from downloaded
  // configuration, and must never reach outside the resources folder.
  static std::optional<std::filesystem::path> Find(const std::string& name);
  static std::optional<std::string> LoadText(const std::string& name);
  static bool Exists(const std::string& name) { return Find(name).has_value(); }
  static std::filesystem::path Path(const std::string& relative) { return Root() / relative; }
};

}  // namespace engine
