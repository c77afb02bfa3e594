#pragma once
// GPU copies of the engine's textures for one SDL renderer, made on first use and remade when a
// texture's version changes. Atlas textures get their SVG regions rasterised first. Each
// texture also has a silhouette (white, same alpha) for additive colour passes. Text is
// rasterised with SDL2_ttf and kept while it is drawn.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/draw/DrawBatch.h"
#include "engine/draw/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

class TtfFonts;

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, TtfFonts* fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for a texture without pixels.
  SDL_Texture* Get(Texture* texture, bool silhouette = false);
  // A region of the texture resampled to width x height, so it can be blitted unscaled; made
  // once per size and dropped when not drawn for a while. Null when the texture has no pixels.
  SDL_Texture* GetScaled(Texture* texture, int srcX, int srcY, int srcW, int srcH, int width, int height,
                         bool silhouette);
  // Null when the text cannot be rasterised (no font).
  SDL_Texture* GetText(const DrawText& text);
  // Drops text not drawn for a while and copies of destroyed textures.
  void EndFrame();
  void Clear();

  // Fills the texture's pixels from its SVG regions; true when anything was drawn.
  static bool RasterizeRegions(Texture& texture);
  // An SVG file drawn at the given size, as an RGBA32 surface; null on failure.
  static SDL_Surface* LoadSvg(const std::string& path, int width, int height);

 private:
  struct Entry {
    Ref<Texture> texture;
    int version = -1;
    SDL_Texture* normal = nullptr;
    SDL_Texture* silhouette = nullptr;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  SDL_Texture* Upload(const Texture& texture, bool silhouette);
  struct ScaledEntry {
    Ref<Texture> texture;
    int version = -1;
    SDL_Texture* scaled = nullptr;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* _renderer;
  TtfFonts* _fonts;
  std::unordered_map<int, Entry> _entries;
  std::map<std::string, TextEntry> _texts;
  std::map<std::tuple<int, int, int, int, int, int, int, bool>, ScaledEntry> _scaled;
  std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
