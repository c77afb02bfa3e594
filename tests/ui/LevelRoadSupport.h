#pragma once
// The real game scene for the level's road: taps with the scripted pointer on the screens'
// buttons, waits on game time, and finds the open popups, panels and analytics events.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "UITestSupport.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "frame/CurrencyManager.h"
#include "ui/IngameScreen.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"
#include "ui/LevelTopPanel.h"
#include "ui/MainMenuScreen.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/UIController.h"

namespace uitest {

class LevelRoadTest : public frametest::StartedGameTest {
 protected:
  void SetUp() override {
    frametest::StartedGameTest::SetUp();
    // Play requests within half a second of the start are dropped.
    RunSeconds(0.5f);
  }

  // A tap on the centre of a control, the release seen in the frame after.
  void Tap(engine::Component* control) {
    ASSERT_NE(control, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    input.Tap(ScreenCenter(static_cast<engine::RectTransform*>(control->transform())));
    engine::Application::Step();
  }
  engine::Button* ButtonAt(engine::Component* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  engine::Button* MenuPlayButton() {
    return ui->MainMenuScreen()->playButton->gameObject()->GetComponent<engine::Button>();
  }

  template <class T>
  static T* Opened() {
    T* popup = nullptr;
    UIController::TryGetOpenedPopUp(popup);
    return popup;
  }
  // The menu's play, up to the pre-level popup's pop-in.
  UI::PopUpLevelObjective* TapPlay() {
    Tap(MenuPlayButton());
    RunSeconds(0.6f);
    return Opened<UI::PopUpLevelObjective>();
  }
  // The pre-level popup's play, up to the board at rest.
  void StartLevel(UI::PopUpLevelObjective* popup) {
    Tap(ButtonAt(popup, "Panel/PlayButton"));
    RunSeconds(0.6f);
  }

  // Pieces of any of these kinds resting on the board's cells.
  int CountOnBoard(std::initializer_list<Grid::Level::Cell::TileItem> kinds) const {
    int n = 0;
    const auto& level = board->Level();
    for (int x = 0; level && x < level->Width(); ++x) {
      for (int y = 0; y < level->Height(); ++y) {
        const Grid::CellView* cell = board->GetCellView(x, y);
        const Grid::Item* item = cell ? static_cast<Grid::Item*>(cell->CurrentItem) : nullptr;
        if (item && std::find(kinds.begin(), kinds.end(), item->GetTileItem()) != kinds.end()) ++n;
      }
    }
    return n;
  }

  UI::IngameScreen* Screen() const { return ui->InGameScreen(); }
  int Coins() const { return game->CurrencyManager->softCurrency.Get(); }
  std::vector<std::string> Events() const { return analytics->Names(); }
  const frametest::RecordingAnalytics::Event* Last(const std::string& name) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }
  static int64_t IntOf(const frametest::RecordingAnalytics::Event* event, const std::string& key) {
    const AnalyticsParameter* p = event ? event->Find(key) : nullptr;
    return p ? std::get<int64_t>(p->value) : -1;
  }
  static std::string TextOf(const frametest::RecordingAnalytics::Event* event, const std::string& key) {
    const AnalyticsParameter* p = event ? event->Find(key) : nullptr;
    return p ? std::get<std::string>(p->value) : std::string();
  }

  engine::ScriptedInput input;
};

}  // namespace uitest
