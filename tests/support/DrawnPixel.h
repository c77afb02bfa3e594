#pragma once
// Draws the display's current frame and reads one pixel of it, origin bottom
// left as screen coordinates count.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/Display.h"

inline SDL_Color DrawnPixel(engine::sdl::Display& display, int x, int y) {
  display.DrawFrame();
  SDL_Surface* frame = display.ReadFrame();
  EXPECT_NE(frame, nullptr);
  if (frame == nullptr) {
    return {};
  }
  const auto* p = static_cast<const Uint8*>(frame->pixels) + (frame->h - 1 - y) * frame->pitch + x * 4;
  const SDL_Color color{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(frame);
  return color;
}
