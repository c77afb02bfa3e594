/*
 * Destroys SDL textures for their owning handle and keeps one streaming texture matched to the
 * render target's size. For reuses that texture while the size stays the same and replaces it
 * otherwise, so a pointer from an earlier call is dead after a size change.
 */
#include "engine/sdl/SdlTexture.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SDL_Texture* TargetStream::For(SDL_Renderer* renderer, int width, int height, bool* remade) {
  if (remade) *remade = false;
  if (_texture && _w == width && _h == height) return _texture.get();
  _texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
  _w = width;
  _h = height;
  if (remade) *remade = true;
  // Unblended, so that copying it replaces the target's pixels, alpha included.
  if (_texture) SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_NONE);
  return _texture.get();
}

}  // namespace engine::sdl
