#include "engine/sdl/SdlTexture.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

}  // namespace engine::sdl
