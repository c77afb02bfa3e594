/*
 * Finds resource files by name under one root folder and reads them as text. The root is worked
 * out on first need and kept in a function-local static that SetRoot overwrites, so later lookups
 * use the stored path. A lookup first checks the name, then tries it as given, then with a few
 * extensions.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/Platform.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

fs::path& Override() {
  static fs::path root;
  return root;
}

fs::path Discover() {
  if (const char* env = std::getenv("TOLLAMER_RESOURCES"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /opt/game/bin/app this tries /opt/game/bin, /opt/game, then /opt, and stops before the
    // root directory.
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "resources", ec)) return dir / "resources";
    }
  }
#ifdef TOLLAMER_SOURCE_RESOURCES
  return TOLLAMER_SOURCE_RESOURCES;
#else
  return "resources";
#endif
}

bool SafeName(const std::string& name) {
  if (name.empty()) return false;
  fs::path p(name);
  if (p.is_absolute()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

fs::path Resources::Root() {
  if (Override().empty()) Override() = Discover();
  return Override();
}

void Resources::SetRoot(const fs::path& root) { Override() = root; }

std::optional<fs::path> Resources::Find(const std::string& name) {
  if (!SafeName(name)) return std::nullopt;
  fs::path base = Root() / name;
  std::error_code ec;
  if (fs::is_regular_file(base, ec)) return base;
  for (const char* ext : {".json", ".txt", ".bytes", ".zs"}) {
    fs::path candidate = base;
    // Appends rather than replaces, so "Level_1.5" becomes "Level_1.5.json" and keeps its ".5".
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
  auto path = Find(name);
  if (!path) return std::nullopt;
  return Platform::ReadFile(*path);
}

}  // namespace engine
