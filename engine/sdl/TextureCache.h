#pragma once
// GPU copies of the engine's textures for one SDL renderer, made on first use and remade when a
// texture's version changes. Atlas textures get their SVG regions rasterised first. Each
// texture also has a silhouette (white, same alpha) for additive colour passes. Text is
// rasterised with SDL2_ttf and kept while it is drawn.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/draw/DrawBatch.h"
#include "engine/draw/Texture.h"
#include "engine/sdl/SdlTexture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

class TtfFonts;

// A piece of a resampled copy worth blitting: transparent margins are left out, and a fully
// opaque middle can be copied without blending.
struct ScaledPart {
  int x = 0, y = 0, w = 0, h = 0;
  bool opaque = false;
  // The opaque part on its own, set to copy: one texture switching between copying and blending
  // would have the renderer choose its blitter again at every switch. None when the part is the
  // whole picture (whole), which is then copied from itself.
  SdlTexture copy;
  bool whole = false;
};

// One region of a texture resampled to w x h and placed at x, y in a composite picture.
struct CompositePiece {
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, TtfFonts* fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for a texture without pixels.
  SDL_Texture* Get(Texture* texture, bool silhouette = false);
  // Whether Get would give a picture (its SVG regions rasterised first), without uploading it.
  bool Drawable(Texture* texture);
  // Whether every pixel of the texture has one colour (then drawing it is a plain fill).
  bool UniformColor(Texture* texture, Color32& color);
  // A region of the texture resampled to width x height (at its own size, copied), so it can
  // be blitted unscaled; made
  // once per size and dropped when not drawn for a while. Null when the texture has no pixels.
  // parts, when given, receives the pieces that cover all of the copy's visible pixels.
  // A tint other than opaque white (ARGB) is multiplied into the copy as the renderer's colour
  // modulation would do, so the copy blits without it; such a copy is made only for a request
  // that came in the frame before too (a fading tint would make a new one every frame), null
  // until then.
  SDL_Texture* GetScaled(Texture* texture, int srcX, int srcY, int srcW, int srcH, int width, int height,
                         bool silhouette, const std::vector<ScaledPart>** parts = nullptr,
                         std::uint32_t tint = WHITE);
  // The pieces (which must not overlap) resampled into one width x height picture, transparent
  // between them: what blitting each resampled piece at its place would draw, in one blit.
  // Made once and dropped like the resampled copies; null when a piece is outside the texture.
  SDL_Texture* GetComposite(Texture* texture, const std::vector<CompositePiece>& pieces, int width, int height,
                            bool silhouette, const std::vector<ScaledPart>** parts, std::uint32_t tint = WHITE);
  static constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
  // Null when the text cannot be rasterised (no font).
  SDL_Texture* GetText(const DrawText& text);
  // Drops text not drawn for a while and copies of destroyed textures.
  void EndFrame();
  void Clear();

  // Fills the texture's pixels from its SVG regions (through the data folder's atlas cache);
  // true when anything was drawn.
  static bool RasterizeRegions(Texture& texture);

 private:
  struct Entry {
    Ref<Texture> texture;
    int version = -1;
    SdlTexture normal;
    SdlTexture silhouette;
    int uniform = -1;  // unknown, no, yes
    Color32 uniformColor;
  };
  struct TextEntry {
    SdlTexture texture;
    std::uint64_t lastUsed = 0;
  };
  SdlTexture Upload(const Texture& texture, bool silhouette);
  // Resamples a region into out (stride pixels a row) as ARGB.
  static void Resample(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int width, int height,
                       bool silhouette, std::uint32_t* out, int stride);
  // Whether the texture has pixels and the region lies inside it.
  static bool Resamplable(Texture* texture, int srcX, int srcY, int srcW, int srcH, int width, int height);
  struct ScaledEntry {
    Ref<Texture> texture;
    int version = -1;
    SdlTexture scaled;
    std::uint64_t lastUsed = 0;
    std::vector<ScaledPart> parts;
  };
  SDL_Texture* Find(const std::vector<int>& key, Texture* texture, const std::vector<ScaledPart>** parts);
  // Whether a tinted copy may be made for the key now (asked for in the last frame as well).
  bool TintSettled(const std::vector<int>& key);
  static void ApplyTint(std::vector<std::uint32_t>& argb, std::uint32_t tint);
  Entry& EntryOf(Texture* texture);
  SDL_Texture* Store(std::vector<int> key, Texture* texture, const std::vector<std::uint32_t>& argb, int width,
                     int height, const std::vector<ScaledPart>** parts);

  SDL_Renderer* _renderer;
  TtfFonts* _fonts;
  bool _software = false;
  std::unordered_map<int, Entry> _entries;
  std::map<std::string, TextEntry> _texts;
  struct KeyHash {
    std::size_t operator()(const std::vector<int>& key) const;
  };
  // Resampled copies and composites, by texture, kind and geometry.
  std::unordered_map<std::vector<int>, ScaledEntry, KeyHash> _scaled;
  std::vector<int> _key;
  std::vector<std::uint32_t> _scratch;  // the pixels of the copy being made
  std::unordered_map<std::vector<int>, std::uint64_t, KeyHash> _tintRequests;
  std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
