#pragma once
// Offscreen drawing for tests: a fresh scene, a camera at the origin looking down +z with
// orthographic size 5 on a 540x960 target (96 pixels per world unit), and pixel reads.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/sdl/Display.h"
#include "tests/support/DataFolder.h"
#include "tests/support/DrawnPixel.h"
#include "tests/support/OffscreenDisplay.h"
#include "tests/support/ProcessState.h"

namespace drawtest {

inline engine::Texture* SolidTexture(engine::Color32 c, int w = 100, int h = 100) {
  engine::Texture* t = engine::Texture::Create("solid", w, h);
  t->pixels.assign(static_cast<std::size_t>(w * h), c);
  return t;
}

// A sprite one world unit square (100 px at 100 ppu) of one colour.
inline engine::Sprite* SolidSprite(engine::Color32 c) {
  engine::Texture* t = SolidTexture(c);
  return engine::Sprite::Create("solid", t, engine::Rect(0.f, 0.f, 100.f, 100.f));
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    // Atlases drawn here are cached in the data folder: a fresh one, not the user's.
    dataFolder = UseNewDataFolder("draw");
    display = OpenOffscreenOnBlack(&camera);
    ASSERT_TRUE(display);
  }
  void TearDown() override {
    display.reset();
    ResetProcessStateForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

  engine::SpriteRenderer* AddSprite(const std::string& name, engine::Sprite* sprite, engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }

  // Runs a frame (so canvases lay themselves out), then draws it.
  void DrawNow() {
    engine::Application::Step();
    display->DrawFrame();
  }

  // The drawn colour at a screen pixel (origin bottom left).
  SDL_Color PixelAt(int x, int y) {
    engine::Application::Step();
    return DrawnPixel(*display, x, y);
  }

  std::unique_ptr<engine::sdl::Display> display;
  engine::Camera* camera = nullptr;
  std::filesystem::path dataFolder;
};

}  // namespace drawtest
