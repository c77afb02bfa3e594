#pragma once
// Triangles that come back unchanged frame after frame (board meshes, resting faces), drawn as
// one blit of a picture of them instead of triangle by triangle: the software renderer fills
// each triangle into a scratch surface of its own and blends that, which costs far more than the
// pixels. The picture is made by the same rasteriser on a scratch target, so the blended result
// is the same. Triangles that overlap one another are always drawn as triangles (a pixel
// covered twice is blended twice). Only for the software renderer.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TargetPixels.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

class GeometryLayers {
 public:
  // With the target's pixels at hand, blended triangles are blended into them in place.
  explicit GeometryLayers(SDL_Renderer* renderer, TargetPixels pixels = {});
  ~GeometryLayers();
  GeometryLayers(const GeometryLayers&) = delete;
  GeometryLayers& operator=(const GeometryLayers&) = delete;

  // Draws the triangles from their picture when the same ones were drawn in an earlier frame;
  // false when the caller has to draw them itself. blendMode is an SDL_BlendMode; only blending
  // and additive modes are taken. width x height is the target's size. A texture of the
  // renderer's own comes with a key that changes whenever its pixels do.
  bool Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int blendMode, int width,
            int height, SDL_Texture* texture = nullptr, std::uint64_t textureKey = 0);
  // Drops pictures not drawn for a while.
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int blendMode = 0;
    int width = 0, height = 0;
    SDL_Texture* source = nullptr;
    std::uint64_t sourceKey = 0;
    std::uint64_t firstSeen = 0;
    std::uint64_t lastUsed = 0;
    bool built = false;
    bool usable = false;  // built and without overlaps
    SdlTexture texture;
    std::vector<std::uint32_t> colours;  // textured: the triangles' colours over the box
    int x = 0, y = 0, w = 0, h = 0;
  };
  bool Build(Entry& entry);
  // The textured triangles' colours, drawn by the renderer itself onto a target of its own, read
  // back from box into pixels (box.w a row).
  bool DrawTextured(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_Texture* source,
                    int width, int height, const SDL_Rect& box, std::vector<std::uint32_t>& pixels);
  // Blends n pixels of a textured picture over the pixels under them as the rasteriser would.
  static void Blend(const std::uint32_t* colours, std::uint32_t* under, std::size_t n, int blendMode);
  // The first use of a textured picture: the triangles drawn, the picture kept if it matches.
  bool DrawAndCheck(Entry& entry);
  // A textured picture blended over the target's pixels, written back in one copy.
  bool Compose(const Entry& entry);
  bool Compose(const SDL_Rect& box, const std::vector<std::uint32_t>& colours, int blendMode, int width, int height);
  // Whether no two triangles can cover one pixel.
  static bool Disjoint(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // Textured triangles not seen before, drawn through the same blend without a picture kept.
  bool DrawOnce(const Entry& entry);
  bool Matches(const Entry& entry, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
               int blendMode, int width, int height, SDL_Texture* texture, std::uint64_t textureKey) const;

  SDL_Renderer* _renderer;
  TargetPixels _pixels;
  bool _enabled = false;
  SDL_Surface* _scratch = nullptr;
  SDL_Renderer* _scratchRenderer = nullptr;
  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<SDL_Vertex> _white;
  SdlTexture _target;  // the renderer's scratch target for textured triangles
  int _targetW = 0, _targetH = 0;
  TargetStream _stream;
  std::vector<std::uint32_t> _under, _drawn, _colours;
  std::uint64_t _frame = 1;
};

}  // namespace engine::sdl
