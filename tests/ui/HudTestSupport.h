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

class HudTest : public frametest::StartedGameTest {
 protected:
  void SetUp() override {
    frametest::StartedGameTest::SetUp();
    if (HasFatalFailure()) return;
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
    RunSeconds(0.3f);
  }
  void SetObjectives(std::vector<std::shared_ptr<Objectives::ObjectiveBase>> objectives) {
    board->ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(std::move(objectives));
  }
  UI::LevelTopPanel* top = nullptr;
};

}  // namespace hudtest
