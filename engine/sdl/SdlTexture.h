#pragma once
// An SDL texture owned by one handle: destroyed when the handle is reset, reassigned or goes.

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const;
};

using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// A streaming ARGB texture the size of the render target, copied unblended: the way back into the
// target for pixels worked out by hand. Made again whenever the target's size changes.
class TargetStream {
 public:
  // The texture for a target of this size, or null when SDL cannot make one; `remade` is set when
  // this call made it (its old contents are gone).
  SDL_Texture* For(SDL_Renderer* renderer, int width, int height, bool* remade = nullptr);

 private:
  SdlTexture _texture;
  int _w = 0, _h = 0;
};

}  // namespace engine::sdl
