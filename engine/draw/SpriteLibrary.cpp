/*
 * Turns a folder tree of SVG files into named sprites by reading only each root tag; the textures
 * made here just list which file fills which pixel box. One static library owns it all, and the
 * lookups load the resource folder into it first if nothing has been loaded. LoadFolder reads the
 * sizes, has Pack place them folder by folder, then creates the atlas pages and the sprites
 * pointing into them. Whole-picture textures are built separately, from the file records
 * LoadFolder leaves behind.
 */
#include "engine/draw/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/draw/Texture.h"

namespace engine {

namespace {

struct Library {
  bool loaded = false;
  std::map<std::string, std::unique_ptr<Sprite>> sprites;
  // Sprites point into these pages, so pages stay until Reset, even when a later folder replaces
  // sprites that used them.
  std::vector<std::unique_ptr<Texture>> atlases;
  struct File {
    std::string path;
    int w = 0, h = 0;
  };
  std::map<std::string, File> files;
  std::map<std::string, std::unique_ptr<Texture>> textures;  // made on first ask
};

Library& TheLibrary() {
  static Library library;
  return library;
}

void EnsureLoaded() {
  Library& lib = TheLibrary();
  if (lib.loaded) return;
  // Set before loading, so a missing folder is not looked for again on every lookup; only Reset
  // clears it.
  lib.loaded = true;
  std::filesystem::path folder = Resources::Path("sprites");
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) SpriteLibrary::LoadFolder(folder);
}

// The value of attribute `key` inside the tag text, or nullopt.
std::optional<std::string> Attribute(const std::string& tag, const std::string& key) {
  std::size_t pos = 0;
  while ((pos = tag.find(key, pos)) != std::string::npos) {
    // The match must start the text or follow white space, so asking for "width" passes over
    // "stroke-width" and searches on.
    bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    std::size_t p = pos + key.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (boundary && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        char quote = tag[p];
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        std::size_t end = tag.find(quote, p + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
      }
    }
    pos += key.size();
  }
  return std::nullopt;
}

// Commas count as spaces and reading stops at the first thing that is not a number: "0.5, 1" gives
// two values, "0.5, x" gives one. Callers check the count before using the values.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  std::string cleaned = text;
  std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
  std::istringstream in(cleaned);
  float v;
  while (in >> v) out.push_back(v);
  return out;
}

// "64", "64px"; percentages and other units give nullopt.
std::optional<float> Length(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(text->c_str(), &end);
  if (end == text->c_str()) return std::nullopt;
  std::string unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

}  // namespace

// Looks no further than the first '>' after "<svg". Also nullopt when the attributes and the
// viewBox together give no positive width and height.
std::optional<SvgInfo> SpriteLibrary::ReadSvgInfo(const std::string& svgText) {
  std::size_t start = svgText.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  std::size_t end = svgText.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = svgText.substr(start + 4, end - start - 4);
  SvgInfo info;
  std::optional<float> w = Length(Attribute(tag, "width"));
  std::optional<float> h = Length(Attribute(tag, "height"));
  if (auto viewBox = Attribute(tag, "viewBox")) {
    std::vector<float> box = Numbers(*viewBox);
    if (box.size() == 4) {
      // Each side falls back on its own: width="100%" height="16" with viewBox "0 0 64 32" gives
      // 64 by 16.
      if (!w) w = box[2];
      if (!h) h = box[3];
    }
  }
  if (!w || !h || *w <= 0.f || *h <= 0.f) return std::nullopt;
  info.width = *w;
  info.height = *h;
  // The optional attributes are left unset when they hold the wrong count of numbers, and
  // LoadFolder then uses its defaults; the file still loads.
  if (auto ppu = Attribute(tag, "data-ppu")) {
    std::vector<float> v = Numbers(*ppu);
    if (v.size() == 1 && v[0] > 0.f) info.pixelsPerUnit = v[0];
  }
  if (auto pivot = Attribute(tag, "data-pivot")) {
    std::vector<float> v = Numbers(*pivot);
    if (v.size() == 2) info.pivot = Vector2(v[0], v[1]);
  }
  if (auto border = Attribute(tag, "data-border")) {
    std::vector<float> v = Numbers(*border);
    if (v.size() == 4) info.border = Vector4(v[0], v[1], v[2], v[3]);
  }
  return info;
}

// Fills rows from left to right, opening a new row when the width runs out and a new page when the
// height does. The result keeps the order of the input. With maxSize 20 and padding 2, sizes (10,
// 8) and (6, 6) go to (2, 2) and (2, 12): the second would need 14 + 6 + 2 = 22 across, so it
// drops below the first. The page ends up 14 by 20.
std::vector<SpriteLibrary::Placement> SpriteLibrary::Pack(const std::vector<std::pair<int, int>>& sizes, int maxSize,
                                                          int padding, std::vector<std::pair<int, int>>& pageSizes) {
  std::vector<Placement> out(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first keeps shelves tight.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });
  pageSizes.clear();
  int page = -1, x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    // An oversized item is cut to what fits between the paddings, so every item finds room on an
    // empty page.
    int w = std::min(sizes[i].first, maxSize - 2 * padding);
    int h = std::min(sizes[i].second, maxSize - 2 * padding);
    if (page < 0 || x + w + padding > maxSize) {
      x = padding;
      y += shelf;
      shelf = 0;
    }
    // Only the first item of a row can run out of height, as those after it are no taller.
    if (page < 0 || y + h + padding > maxSize) {
      ++page;
      pageSizes.emplace_back(0, 0);
      x = padding;
      y = padding;
      shelf = 0;
    }
    out[i] = {page, x, y};
    x += w + padding;
    shelf = std::max(shelf, h + padding);
    auto& size = pageSizes[static_cast<std::size_t>(page)];
    // The page grows only as far as its items and their padding reach, so a small folder gets a
    // small texture.
    size.first = std::max(size.first, x);
    size.second = std::max(size.second, y + h + padding);
  }
  return out;
}

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
  Library& lib = TheLibrary();
  // Marks the library as loaded too, so after a direct call the lookups do not add the resource
  // folder by themselves.
  lib.loaded = true;
  struct Entry {
    std::string name;
    std::string path;
    SvgInfo info;
    int w = 0, h = 0;
  };
  std::map<std::string, std::vector<Entry>> groups;  // by sub-folder: one set of atlas pages each
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::optional<std::string> text = Platform::ReadFile(it->path());
    std::optional<SvgInfo> info = text ? ReadSvgInfo(*text) : std::nullopt;
    if (!info) {
      Log::Warning("Sprite file has no usable size: " + it->path().string());
      continue;
    }
    std::filesystem::path rel = std::filesystem::relative(it->path(), folder);
    Entry e;
    // The generic form uses forward slashes on every platform, so names match the ones in code.
    e.name = (rel.parent_path() / rel.stem()).generic_string();
    e.path = it->path().string();
    e.info = *info;
    // Fractional sizes round up to whole pixels, 63.2 to 64, and no side drops below one.
    e.w = std::max(1, static_cast<int>(std::ceil(info->width)));
    e.h = std::max(1, static_cast<int>(std::ceil(info->height)));
    groups[rel.parent_path().generic_string()].push_back(std::move(e));
  }
  for (auto& [group, entries] : groups) {
    // Directory order is unspecified; sorting by name makes the packing the same on each run,
    // since Pack keeps this order among equal heights.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    std::vector<std::pair<int, int>> sizes;
    for (const Entry& e : entries) sizes.emplace_back(e.w, e.h);
    std::vector<std::pair<int, int>> pages;
    std::vector<Placement> placed = Pack(sizes, ATLAS_MAX_SIZE, ATLAS_PADDING, pages);
    std::vector<Texture*> textures;
    // Pushed in page order, so the page number of a placement indexes this list directly.
    for (std::size_t p = 0; p < pages.size(); ++p) {
      std::string atlasName = "Atlas " + (group.empty() ? std::string("sprites") : group) + " " + std::to_string(p);
      lib.atlases.push_back(std::make_unique<Texture>(atlasName, pages[p].first, pages[p].second));
      textures.push_back(lib.atlases.back().get());
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      Texture* atlas = textures[static_cast<std::size_t>(placed[i].page)];
      // The same cut as in Pack, 2048 - 2 * 2 = 2044 at most, so region, sprite rect and reserved
      // space agree.
      int w = std::min(e.w, ATLAS_MAX_SIZE - 2 * ATLAS_PADDING);
      int h = std::min(e.h, ATLAS_MAX_SIZE - 2 * ATLAS_PADDING);
      atlas->regions.push_back({e.path, placed[i].x, placed[i].y, w, h});
      auto sprite = std::make_unique<Sprite>(e.name, atlas,
                                             Rect(static_cast<float>(placed[i].x), static_cast<float>(placed[i].y),
                                                  static_cast<float>(w), static_cast<float>(h)),
                                             e.info.pivot.value_or(Vector2(0.5f, 0.5f)),
                                             e.info.pixelsPerUnit.value_or(100.f));
      if (e.info.border) sprite->border = *e.info.border;
      lib.sprites[e.name] = std::move(sprite);
      lib.files[e.name] = {e.path, w, h};
      // A texture already made under this name shows the earlier file; dropping it lets the next
      // GetTexture build one from the new file.
      if (auto old = lib.textures.find(e.name); old != lib.textures.end()) {
        old->second->MarkDestroyed();
        lib.textures.erase(old);
      }
    }
  }
}

Sprite* SpriteLibrary::Get(const std::string& spriteName) {
  EnsureLoaded();
  Library& lib = TheLibrary();
  auto it = lib.sprites.find(spriteName);
  if (it == lib.sprites.end()) {
    Log::Warning("Sprite not found: " + spriteName);
    return nullptr;
  }
  return it->second.get();
}

Texture* SpriteLibrary::GetTexture(const std::string& spriteName) {
  EnsureLoaded();
  Library& lib = TheLibrary();
  if (auto it = lib.textures.find(spriteName); it != lib.textures.end()) return it->second.get();
  auto file = lib.files.find(spriteName);
  if (file == lib.files.end()) {
    Log::Warning("Texture not found: " + spriteName);
    return nullptr;
  }
  // Uses the size stored by LoadFolder, so an oversized picture is cut here as it is in the atlas.
  auto texture = std::make_unique<Texture>(spriteName, file->second.w, file->second.h);
  texture->regions.push_back({file->second.path, 0, 0, file->second.w, file->second.h});
  Texture* result = texture.get();
  lib.textures[spriteName] = std::move(texture);
  return result;
}

// Logs nothing on a miss, unlike Get, so it suits names that may be absent.
bool SpriteLibrary::Has(const std::string& spriteName) {
  EnsureLoaded();
  return TheLibrary().sprites.count(spriteName) != 0;
}

std::vector<std::string> SpriteLibrary::Names() {
  EnsureLoaded();
  std::vector<std::string> names;
  for (const auto& [n, s] : TheLibrary().sprites) names.push_back(n);
  return names;
}

std::vector<Texture*> SpriteLibrary::Atlases() {
  EnsureLoaded();
  std::vector<Texture*> out;
  for (const auto& t : TheLibrary().atlases) out.push_back(t.get());
  return out;
}

// The library owns its sprites and textures, so pointers obtained from Get, GetTexture or Atlases
// must not be used after this.
void SpriteLibrary::Reset() {
  Library& lib = TheLibrary();
  for (auto& [n, s] : lib.sprites) s->MarkDestroyed();
  for (auto& t : lib.atlases) t->MarkDestroyed();
  for (auto& [n, t] : lib.textures) t->MarkDestroyed();
  lib.sprites.clear();
  lib.atlases.clear();
  lib.files.clear();
  lib.textures.clear();
  lib.loaded = false;
}

}  // namespace engine
