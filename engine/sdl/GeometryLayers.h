#pragma once
// Untextured triangles that come back unchanged frame after frame (board meshes), drawn as one
// blit of a picture of them instead of triangle by triangle: the software renderer fills each
// triangle into a scratch surface of its own and blends that, which costs far more than the
// pixels. The picture is made by the same rasteriser on a scratch target, so the blended result
// is the same. Triangles that overlap one another are always drawn as triangles (a pixel
// covered twice is blended twice). Only for the software renderer.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlTexture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

class GeometryLayers {
 public:
  explicit GeometryLayers(SDL_Renderer* renderer);
  ~GeometryLayers();
  GeometryLayers(const GeometryLayers&) = delete;
  GeometryLayers& operator=(const GeometryLayers&) = delete;

  // Draws the triangles from their picture when the same ones were drawn in an earlier frame;
  // false when the caller has to draw them itself. blendMode is an SDL_BlendMode; only blending
  // and additive modes are taken. width x height is the target's size.
  bool Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int blendMode, int width,
            int height);
  // Drops pictures not drawn for a while.
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int blendMode = 0;
    int width = 0, height = 0;
    std::uint64_t firstSeen = 0;
    std::uint64_t lastUsed = 0;
    bool built = false;
    bool usable = false;  // built and without overlaps
    SdlTexture texture;
    int x = 0, y = 0, w = 0, h = 0;
  };
  bool Build(Entry& entry);
  bool Matches(const Entry& entry, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
               int blendMode, int width, int height) const;

  SDL_Renderer* _renderer;
  bool _enabled = false;
  SDL_Surface* _scratch = nullptr;
  SDL_Renderer* _scratchRenderer = nullptr;
  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<SDL_Vertex> _white;
  std::uint64_t _frame = 1;
};

}  // namespace engine::sdl
