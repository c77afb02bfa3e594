#pragma once
// The piece visual world drawn offscreen: 540 x 960 pixels, 96 pixels per world unit, the world
// origin at the centre (270, 480), on black.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "VisualTestSupport.h"
#include "engine/draw/Camera.h"
#include "engine/sdl/Display.h"
#include "tests/support/DrawnPixel.h"
#include "tests/support/OffscreenDisplay.h"

class VisualPictureTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    display = OpenOffscreenOnBlack();
    ASSERT_TRUE(display);
  }
  void TearDown() override {
    display.reset();
    VisualTest::TearDown();
  }
  // The pixel after one more frame.
  SDL_Color PixelAt(int x, int y) {
    engine::Application::Step();
    return DrawnPixel(*display, x, y);
  }

  std::unique_ptr<engine::sdl::Display> display;
};
