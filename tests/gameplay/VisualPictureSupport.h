#pragma once
// The piece visual world drawn offscreen: 540 x 960 pixels, 96 pixels per world unit, the world
// origin at the centre (270, 480), on black.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VisualTestSupport.h"
#include "engine/draw/Camera.h"
#include "engine/sdl/Display.h"
#include "tests/support/DrawnPixel.h"

class VisualPictureTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    std::string error;
    display = engine::sdl::Display::OpenOffscreen(540, 960, error);
    ASSERT_TRUE(display) << error;
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(engine::Vector3(0.f, 0.f, -10.f));
    go->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.f, 0.f, 0.f, 1.f);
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
