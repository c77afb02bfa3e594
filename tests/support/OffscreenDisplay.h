#pragma once
// The picture tests' offscreen display: 540 x 960 pixels, the main camera at z = -10 on black.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/sdl/Display.h"

// Null (with the reason reported) when SDL cannot open one.
inline std::unique_ptr<engine::sdl::Display> OpenOffscreenOnBlack(engine::Camera** camera = nullptr) {
  std::string error;
  std::unique_ptr<engine::sdl::Display> display = engine::sdl::Display::OpenOffscreen(540, 960, error);
  EXPECT_TRUE(display) << error;
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform()->SetPosition(engine::Vector3(0.f, 0.f, -10.f));
  engine::Camera* made = go->AddComponent<engine::Camera>();
  made->backgroundColor = engine::Color(0.f, 0.f, 0.f, 1.f);
  if (camera) *camera = made;
  return display;
}
