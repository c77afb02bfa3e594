#pragma once
// The engine's image codec through SDL2_image (PNG and JPG). Needs no display.

namespace engine::sdl {

class SdlImageCodec {
 public:
  static void Install();
};

}  // namespace engine::sdl
