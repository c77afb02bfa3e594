#pragma once
// Draws one frame into an SDL renderer's current target: each camera's world in drawing order
// (SDL_RenderGeometry), the camera's full-screen blur, then the screen-space canvases.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/DrawBatch.h"
#include "engine/sdl/BlurFilter.h"
#include "engine/sdl/FlatBlends.h"
#include "engine/sdl/GeometryLayers.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TargetPixels.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace engine {
class Camera;
class Texture;
}

namespace engine::sdl {

class FrameDrawer {
 public:
  // pixels: the renderer's own target pixels, where they are at hand (see TargetPixels).
  FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TargetPixels pixels = {});
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // width x height is the target's size in pixels.
  void Draw(int width, int height);
  // Triangles drawn by the last Draw.
  int triangleCount() const { return _triangles; }

 private:
  void DrawCamera(const Camera& camera, int width, int height);
  // Draws a camera into its target texture and leaves the pixels there.
  void DrawToTexture(const Camera& camera);
  void DrawCanvases(int width, int height);
  void DrawBatchNow(const DrawBatch& batch, const Camera* camera, int width, int height);
  // Blurs what is drawn so far; the blurred picture is kept while what was drawn stays the same.
  void Blur(int radius, int width, int height);
  // Draws the batch's quads that are screen-aligned rectangles of one colour as scaled blits
  // (much cheaper than triangles in the software renderer); false when any quad is not. text is
  // the batch's text picture, else null for its texture; width x height is the target's size.
  bool DrawAsRectangles(const DrawBatch& batch, SDL_Texture* text, int width, int height);
  // One rectangle modulated and blended so, from a copy made at its drawn size when the texture
  // allows it, else from the text picture or the uploaded texture (or its silhouette).
  void Blit(Texture* source, SDL_Texture* text, const SDL_Rect& src, const SDL_FRect& dst, int flip, bool silhouette,
            const SDL_Color& modulation, int mode);

  SDL_Renderer* _renderer;
  TextureCache& _textures;
  TargetPixels _pixels;
  GeometryLayers _layers;
  FlatBlends _flat;
  std::vector<CompositePiece> _pieces;
  std::vector<DrawBatch> _batches;
  std::vector<SDL_Vertex>* _vertices;
  BlurFilter _blurFilter;
  TargetStream _blurTexture;
  int _blurRadius = 0;
  bool _blurUploaded = false;  // _blurTexture holds _blurOutput
  std::vector<std::uint32_t> _blurInput, _blurSource, _blurOutput;
  int _triangles = 0;
  SdlTexture _target;
  int _targetW = 0, _targetH = 0;
  Matrix4x4 _worldToScreen;
};

}  // namespace engine::sdl
