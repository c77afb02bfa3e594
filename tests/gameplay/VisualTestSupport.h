#pragma once
// A fresh world for the piece visual tests: a data folder, the fixed test step, a board and a
// game manager that knows it, with the visual parking transform kept out of the frame loop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/ItemVisual.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

class VisualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("visual");
    ResetProcessStateForTests();
    engine::Application::UseFixedStep(0.02f);
    engine::TweenManager::Reset();
    ItemVisual::Pools.clear();
    engine::Time::SetTimeScale(1.f);
    engine::Random::InitState(7);

    board = engine::GameObject::Create("Board")->AddComponent<Grid::LevelView>();
    board->ItemVisualInactivePool()->gameObject()->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    object->SetActive(false);
    game = object->AddComponent<GameManager>();
    game->LevelView = board;
    object->SetActive(true);
    engine::Application::RunFrames(1);
    parent = engine::GameObject::Create("Items")->transform();
  }

  void TearDown() override {
    ResetProcessStateForTests();
    ItemVisual::Pools.clear();
    engine::TweenManager::Reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  // Frames of 0.02 s until `seconds` have passed.
  static void Advance(float seconds) { engine::Application::RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

  Grid::LevelView* board = nullptr;
  GameManager* game = nullptr;
  engine::Transform* parent = nullptr;

 private:
  std::filesystem::path _dir;
};
