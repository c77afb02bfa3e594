#pragma once
// An SDL texture owned by one handle: destroyed when the handle is reset, reassigned or goes.

#include <memory>

struct SDL_Texture;

namespace engine::sdl {

struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const;
};

using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

}  // namespace engine::sdl
