#pragma once
// The pixels a software renderer draws into, when that is a surface of ours: drawers that blend
// by hand work on them in place instead of reading the target back, uploading their result and
// copying it in. Null for any other renderer, and while a target texture is set.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class TargetPixels {
 public:
  TargetPixels() = default;
  // surface: what renderer (a software renderer) was made over; ARGB8888 only, else unused.
  TargetPixels(SDL_Renderer* renderer, SDL_Surface* surface);

  // The target's first pixel with everything queued so far drawn, `pitch` pixels a row; null when
  // the renderer draws elsewhere. width x height must be the target's size.
  std::uint32_t* Get(int width, int height, int& pitch) const;

 private:
  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _surface = nullptr;
};

}  // namespace engine::sdl
