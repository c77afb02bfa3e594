#pragma once
// Draws one frame into an SDL renderer's current target: each camera's world in drawing order
// (SDL_RenderGeometry), the camera's full-screen blur, then the screen-space canvases.

#include <vector>

#include "engine/draw/DrawBatch.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {
class Camera;
}

namespace engine::sdl {

class TextureCache;

class FrameDrawer {
 public:
  FrameDrawer(SDL_Renderer* renderer, TextureCache& textures);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // width x height is the target's size in pixels.
  void Draw(int width, int height);
  // Triangles drawn by the last Draw.
  int triangleCount() const { return _triangles; }

  // A separable box blur (two passes) over RGBA pixels, in place.
  static void BoxBlur(std::vector<unsigned char>& rgba, int width, int height, int radius);

 private:
  void DrawCamera(const Camera& camera, int width, int height);
  void DrawCanvases(int width, int height);
  void DrawBatchNow(const DrawBatch& batch, const Camera* camera, int width, int height);
  void Blur(int radius, int width, int height);

  SDL_Renderer* _renderer;
  TextureCache& _textures;
  std::vector<DrawBatch> _batches;
  std::vector<SDL_Vertex>* _vertices;
  SDL_Texture* _blurTexture = nullptr;
  int _blurW = 0, _blurH = 0;
  int _triangles = 0;
};

}  // namespace engine::sdl
