#pragma once
// The game scene run to the end of start-up with the in-level screen shown, for the top bar's
// tests.

#include <memory>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "board/LevelView.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/UIController.h"

namespace hudtest {

class HudTest : public frametest::GameSceneTest {
 protected:
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    game = StartGame();
    ui = UI::UIController::Instance();
    ASSERT_NE(ui, nullptr);
    board = game->LevelView.Get();
    ASSERT_NE(board, nullptr);
    top = ui->InGameScreen()->levelTopPanel.Get();
    ASSERT_NE(top, nullptr);
  }
  void TearDown() override {
    Grid::LevelView::SetInstantPlay(false);
    frametest::GameSceneTest::TearDown();
  }
  void ShowTopBar() {
    ui->ChangeScreen(ui->InGameScreen());
    top->Show();
    RunGameSeconds(0.3f);
  }
  void SetObjectives(std::vector<std::shared_ptr<Objectives::ObjectiveBase>> objectives) {
    board->ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(std::move(objectives));
  }
  static void RunGameSeconds(float seconds) {
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-4f) engine::Application::Step();
  }

  GameManager* game = nullptr;
  UI::UIController* ui = nullptr;
  Grid::LevelView* board = nullptr;
  UI::LevelTopPanel* top = nullptr;
};

}  // namespace hudtest
