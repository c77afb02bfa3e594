#pragma once
// A software renderer drawing into a surface of our own, so that two draw paths can be compared
// pixel for pixel.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace drawtest {

struct SoftwareTarget {
  const int w, h;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SDL_Texture* texture = nullptr;  // one the test draws with; destroyed with the renderer

  SoftwareTarget(int width, int height)
      : w(width),
        h(height),
        surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  ~SoftwareTarget() {
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  std::vector<std::uint32_t> Pixels() const {
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + w);
    }
    return out;
  }

  void Fill(const std::vector<std::uint32_t>& pixels) {
    SDL_RenderFlush(renderer);
    for (int y = 0; y < h; ++y)
      std::copy_n(pixels.data() + y * w, w, reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch));
  }
};

}  // namespace drawtest
