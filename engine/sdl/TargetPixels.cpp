/*
 * Gives direct access to the surface under a software renderer. The constructor keeps the renderer
 * and surface only if they suit; otherwise both stay null and Get answers null each time.
 */
#include "engine/sdl/TargetPixels.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

TargetPixels::TargetPixels(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_RendererInfo info;
  if (!renderer || !surface || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
    return;
  // Get hands out a bare pointer to 32-bit words, so the surface must need no locking and its rows
  // must be whole words long.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0) return;
  _renderer = renderer;
  _surface = surface;
}

std::uint32_t* TargetPixels::Get(int width, int height, int& pitch) const {
  if (!_surface || width != _surface->w || height != _surface->h || SDL_GetRenderTarget(_renderer) != nullptr)
    return nullptr;
  // Queued draws land in the surface only when the renderer runs them.
  if (SDL_RenderFlush(_renderer) != 0) return nullptr;
  // SDL's pitch is in bytes, the one given back is in pixels: 2560 becomes 640.
  pitch = _surface->pitch / 4;
  return static_cast<std::uint32_t*>(_surface->pixels);
}

}  // namespace engine::sdl
