/*
 * Fills an atlas texture from a cache file, or rasterises its SVG regions and writes that file.
 * Fill drives it: Read loads the SVGs and hashes everything that shapes the picture into a key,
 * the key becomes part of the file name, and Decode or RasteriseRegions supplies the pixels. A
 * changed input therefore leads to another file name, and no dates are compared.
 */
#include "engine/sdl/AtlasCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/draw/Texture.h"

namespace engine::sdl {

namespace {

namespace fs = std::filesystem;

// Decode refuses a file that starts differently, so a change of layout needs a new value here.
constexpr char MAGIC[8] = {'T', 'S', 'P', 'R', 'A', 'T', 'L', '1'};
constexpr const char* EXTENSION = ".atlas";
// Shorter runs of transparent pixels are stored as they are: a run costs eight bytes.
constexpr std::size_t MIN_RUN = 4;

void WarnOnce(const std::string& text) {
  static std::set<std::string> said;
  if (said.insert(text).second) Log::Warning(text);
}

// Letters, digits, '-' and '_' only: the atlas name becomes part of a file name.
std::string Plain(const std::string& name) {
  std::string out;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    out += plain ? c : '_';
  }
  return out.empty() ? std::string("atlas") : out;
}

// Writes the value's memory in the machine's own byte order, which Decode reads back the same way.
// T must be trivially copyable.
template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// svgs runs parallel to texture.regions, and RasteriseRegions indexes both with the same number.
struct Sources {
  std::vector<std::optional<std::string>> svgs;  // per region; none when unreadable
  std::string key;                               // hex
};

Sources Read(const Texture& texture) {
  Sources out;
  std::string material("atlas picture 2");
  // The SDL_image version is part of the key because another one may draw the same SVG
  // differently; 1.2.3 becomes 10203.
  const SDL_version* image = IMG_Linked_Version();
  Append(material, static_cast<std::int32_t>(image->major * 10000 + image->minor * 100 + image->patch));
  Append(material, static_cast<std::int32_t>(texture.width));
  Append(material, static_cast<std::int32_t>(texture.height));
  for (const Texture::Region& r : texture.regions) {
    out.svgs.push_back(Platform::ReadFile(r.svgPath));
    for (int v : {r.x, r.y, r.width, r.height}) Append(material, static_cast<std::int32_t>(v));
    const std::string& svg = out.svgs.back() ? *out.svgs.back() : std::string();
    // The length goes before the text so that one region's end cannot be confused with the next
    // one's start. An unreadable file counts as all ones, which keeps it apart from an empty one.
    Append(material, static_cast<std::uint64_t>(out.svgs.back() ? svg.size() : ~0ull));
    material += svg;
  }
  const std::array<uint8_t, 32> digest = Crypto::Sha256(material);
  // Half of the digest is used: 16 bytes, so 32 hex characters.
  out.key = Crypto::ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), 16));
  return out;
}

fs::path Folder() { return fs::path(Platform::PersistentDataPath()) / AtlasCache::FOLDER; }

std::string FileName(const Texture& texture, const std::string& key) {
  return Plain(texture.name) + "-" + key + EXTENSION;
}

// Layout: magic, width, height, then runs until every pixel is covered: the count of
// transparent black pixels, the count of pixels that follow as they are, those pixels (RGBA).
std::string Encode(const Texture& texture) {
  std::string bytes(MAGIC, sizeof(MAGIC));
  Append(bytes, static_cast<std::uint32_t>(texture.width));
  Append(bytes, static_cast<std::uint32_t>(texture.height));
  const std::vector<Color32>& px = texture.pixels;
  auto empty = [&](std::size_t i) { return px[i].r == 0 && px[i].g == 0 && px[i].b == 0 && px[i].a == 0; };
  std::size_t i = 0;
  // Take 100 transparent pixels, 3 opaque, 2 transparent, 1 opaque and 50 transparent: the first
  // pair is 100 and 6, as the gap of 2 is too short to split on, and the second is 50 and 0.
  while (i < px.size()) {
    std::size_t zeros = 0;
    while (i + zeros < px.size() && empty(i + zeros)) ++zeros;
    std::size_t end = i + zeros;
    // Pixels as they are up to the next run worth its eight bytes.
    std::size_t literal = end;
    while (literal < px.size()) {
      std::size_t run = 0;
      while (literal + run < px.size() && run < MIN_RUN && empty(literal + run)) ++run;
      // A transparent tail, however short, is left to the next pair.
      if (run == MIN_RUN || literal + run == px.size()) break;
      // Steps over the short gap and the visible pixel that ended it.
      literal += run + 1;
    }
    Append(bytes, static_cast<std::uint32_t>(zeros));
    Append(bytes, static_cast<std::uint32_t>(literal - end));
    // Copies Color32 as it lies in memory, so its layout is part of the file format.
    bytes.append(reinterpret_cast<const char*>(px.data() + end), (literal - end) * sizeof(Color32));
    i = literal;
  }
  return bytes;
}

// Works on a local vector and hands it over at the very end, so a file refused halfway leaves the
// texture as it was and Fill can rasterise instead.
bool Decode(const std::string& bytes, Texture& texture) {
  auto read = [&](std::size_t& at, std::uint32_t& out) {
    if (bytes.size() - at < sizeof out) return false;
    std::memcpy(&out, bytes.data() + at, sizeof out);
    at += sizeof out;
    return true;
  };
  std::size_t at = sizeof(MAGIC);
  std::uint32_t w = 0, h = 0;
  if (bytes.size() < sizeof(MAGIC) || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) return false;
  if (!read(at, w) || !read(at, h) || w != static_cast<std::uint32_t>(texture.width) ||
      h != static_cast<std::uint32_t>(texture.height))
    return false;
  const std::size_t total = static_cast<std::size_t>(w) * h;
  std::vector<Color32> pixels;
  pixels.reserve(total);
  // The hint comes after reserve, when the buffer exists, and before assign first writes to it;
  // assign then stays within that buffer.
  Platform::PreferLargePages(pixels.data(), total * sizeof(Color32));
  pixels.assign(total, Color32(0, 0, 0, 0));
  std::size_t filled = 0;
  while (filled < total) {
    std::uint32_t zeros = 0, literal = 0;
    if (!read(at, zeros) || !read(at, literal)) return false;
    // Compared by subtraction, so large counts cannot overflow, and the copy below stays inside
    // the picture.
    if (zeros > total - filled || literal > total - filled - zeros) return false;
    filled += zeros;
    const std::size_t size = static_cast<std::size_t>(literal) * sizeof(Color32);
    // A pair of two zeros would make no progress and loop forever, so it is refused as well.
    if (bytes.size() - at < size || (zeros == 0 && literal == 0)) return false;
    std::memcpy(pixels.data() + filled, bytes.data() + at, size);
    at += size;
    filled += literal;
  }
  // Bytes left over after the last pixel also mean a damaged file.
  if (at != bytes.size()) return false;
  texture.pixels = std::move(pixels);
  return true;
}

// Returns a surface that the caller must free, or null on failure.
SDL_Surface* Rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
  // The loader does not close the stream, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  // RGBA32 means the bytes lie as R, G, B, A on any machine, which the copy in RasteriseRegions
  // relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

// Copies a region's outermost pixels one pixel out, into the padding around it: a renderer that
// filters textures samples across a region's edge, and transparent padding there shows as a seam
// between tiles drawn side by side. The padding is two pixels, so neighbours never overlap.
void ExtrudeEdges(Texture& texture, const Texture::Region& r, int w, int h) {
  if (w <= 0 || h <= 0) return;
  auto at = [&](int x, int y) -> Color32& {
    return texture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) +
                          static_cast<std::size_t>(x)];
  };
  // x1 and y1 are inclusive: a region at x = 2 that is 4 wide ends at 5, so columns 1 and 6
  // receive the copies.
  const int x0 = r.x, y0 = r.y, x1 = r.x + w - 1, y1 = r.y + h - 1;
  for (int y = y0; y <= y1; ++y) {
    if (x0 > 0) at(x0 - 1, y) = at(x0, y);
    if (x1 + 1 < texture.width) at(x1 + 1, y) = at(x1, y);
  }
  // Rows last, widened by the columns just made, so the corners are filled too.
  const int left = std::max(x0 - 1, 0), right = std::min(x1 + 1, texture.width - 1);
  for (int x = left; x <= right; ++x) {
    if (y0 > 0) at(x, y0 - 1) = at(x, y0);
    if (y1 + 1 < texture.height) at(x, y1 + 1) = at(x, y1);
  }
}

// Draws every region; counts those drawn and those that failed.
void RasteriseRegions(Texture& texture, const Sources& sources, int& drawn, int& failed) {
  // Asks to release the old pixels before the new buffer is reserved, so that both need not exist
  // at once.
  texture.pixels.clear();
  texture.pixels.shrink_to_fit();
  texture.pixels.reserve(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height));
  Platform::PreferLargePages(texture.pixels.data(), texture.pixels.capacity() * sizeof(Color32));
  texture.pixels.assign(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height),
                        Color32(0, 0, 0, 0));
  for (std::size_t i = 0; i < texture.regions.size(); ++i) {
    const Texture::Region& r = texture.regions[i];
    SDL_Surface* s = sources.svgs[i] ? Rasterise(*sources.svgs[i], r.width, r.height) : nullptr;
    if (!s) {
      WarnOnce("Sprite not rasterised: " + r.svgPath + ": " + (sources.svgs[i] ? IMG_GetError() : "cannot read it"));
      ++failed;
      // A failed region stays transparent and the others are still drawn.
      continue;
    }
    SDL_LockSurface(s);
    int w = std::min(s->w, r.width), h = std::min(s->h, r.height);
    for (int y = 0; y < h && r.y + y < texture.height; ++y) {
      // Surface rows may be padded, so they are stepped by pitch, in bytes, and not by width * 4.
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      for (int x = 0; x < w && r.x + x < texture.width; ++x) {
        const std::uint8_t* p = row + x * 4;
        texture.pixels[static_cast<std::size_t>((r.y + y) * texture.width + r.x + x)] = Color32(p[0], p[1], p[2], p[3]);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // Passes the size clipped to the texture: a region at x = 60, 8 wide, in a 64 pixel texture
    // has 4 columns to extrude.
    ExtrudeEdges(texture, r, std::min(w, texture.width - r.x), std::min(h, texture.height - r.y));
    ++drawn;
  }
}

}  // namespace

// Reads and hashes every SVG of the atlas to get the name, so it is not a cheap call.
std::string AtlasCache::FileFor(const Texture& texture) {
  return (Folder() / FileName(texture, Read(texture).key)).string();
}

AtlasCache::Source AtlasCache::Fill(Texture& texture) {
  if (texture.regions.empty() || texture.width <= 0 || texture.height <= 0) return Source::Nothing;
  const Sources sources = Read(texture);
  const fs::path folder = Folder();
  const std::string name = FileName(texture, sources.key);
  const fs::path file = folder / name;
  if (std::optional<std::string> bytes = Platform::ReadFile(file)) {
    if (Decode(*bytes, texture)) {
      // Raises the version so that the backend uploads the new pixels.
      texture.Apply();
      return Source::Cache;
    }
    Log::Warning("Sprite cache " + name + " is damaged or out of date; rasterising the atlas again");
  }
  int drawn = 0, failed = 0;
  RasteriseRegions(texture, sources, drawn, failed);
  texture.Apply();
  // The texture now holds transparent pixels, but a picture with no region drawn is not cached.
  if (drawn == 0) return Source::Nothing;
  // Only a complete picture is stored; otherwise a region that failed once would stay blank for as
  // long as the key matched.
  if (failed == 0) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Keys all have the same length, so for an atlas "ui" the files of "ui-big" share the prefix
    // but are longer, and stay.
    const std::string prefix = Plain(texture.name) + "-";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      const std::string other = entry.path().filename().string();
      // Only this atlas's own files of other keys: a name whose key part is exactly a key.
      bool same = other.size() == name.size() && other.rfind(prefix, 0) == 0 &&
                  entry.path().extension() == EXTENSION && other != name;
      // Errors are ignored here: an old file that cannot be removed only takes up space, since its
      // key no longer matches.
      if (same) fs::remove(entry.path(), ec);
    }
    // A failed write is logged there; the picture is still drawn this run.
    Platform::WriteFileAtomic(file, Encode(texture));
  }
  return Source::Rasterised;
}

}  // namespace engine::sdl
