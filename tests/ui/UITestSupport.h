#pragma once
// The interface on its own (a scene holding only what the game scene's interface set-up
// builds), reach into the controller's editor references, and small screens and popups that
// count what is done to them.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"
#include "ui/PopUp.h"
#include "ui/Screen.h"
#include "ui/UIController.h"
#include "ui/UITemplates.h"

namespace UI {

struct UIControllerTestAccess {
  static void SetScreens(UIController& ui, Screen* menu, Screen* ingame) {
    ui._mainMenuScreen = menu;
    ui._ingameScreen = ingame;
  }
  static Screen* CurrentScreen(const UIController& ui) { return ui._currentScreen.Get(); }
  static std::vector<engine::CanvasScaler*> Scalers(const UIController& ui) {
    std::vector<engine::CanvasScaler*> out;
    for (const auto& s : ui._canvasScalers) out.push_back(s.Get());
    return out;
  }
  static void AddPopupTemplate(UIController& ui, PopUp* popup) { ui._popups.emplace_back(popup); }
  static void AddWidgetTemplate(UIController& ui, Widget* widget) { ui._widgets.emplace_back(widget); }
  static engine::Transform* GoalRow(const UIController& ui) { return ui._objectiveDisplayParent.Get(); }
  static engine::TextLabel* GoalsText(const UIController& ui) { return ui._goalsText.Get(); }
  static engine::TextLabel* MovesText(const UIController& ui) { return ui._movesText.Get(); }
  static engine::TextLabel* LevelInfoText(const UIController& ui) { return ui._levelInfoText.Get(); }
};

}  // namespace UI

namespace uitest {

using UI::UIControllerTestAccess;

// A screen that counts its operations (and still shows and hides like the base).
class CountingScreen : public UI::Screen {
  ENGINE_COMPONENT(CountingScreen)

 public:
  int loads = 0, inits = 0, refreshes = 0, unloads = 0;
  void Load() override {
    ++loads;
    Screen::Load();
  }
  void Init() override {
    ++inits;
    Screen::Init();
  }
  void Refresh() override { ++refreshes; }
  void Unload() override {
    ++unloads;
    Screen::Unload();
  }
};

// A popup without an animated body: it closes at once. Counts the close requests it gets.
class InstantPopUp : public UI::PopUp {
  ENGINE_COMPONENT(InstantPopUp)

 public:
  static inline int closeRequests = 0;
  bool closable = true;
  bool CanBeClosed() override { return closable; }
  void OnCloseButtonClicked() override {
    ++closeRequests;
    PopUp::OnCloseButtonClicked();
  }
};

// A popup with a body that pops in and scales out.
class AnimatedPopUp : public UI::PopUp {
  ENGINE_COMPONENT(AnimatedPopUp)

 public:
  void SetBody(engine::GameObject* body) { _panel = body; }
  engine::GameObject* Body() const { return _panel.Get(); }
};

inline engine::Vector2 ScreenCenter(engine::RectTransform* rt) {
  std::array<engine::Vector3, 4> corners;
  rt->GetWorldCorners(corners);
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A fresh data folder, the fixed step and a 1080 x 1920 screen.
class UITestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("ui");
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Application::UseFixedStep(0.02f);
    engine::Screen::SetSize(1080, 1920);
    InstantPopUp::closeRequests = 0;
  }
  void TearDown() override {
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Screen::Reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  // Runs frames until the game clock has moved on by at least `seconds`.
  static void RunSeconds(float seconds) {
    engine::Application::RunFrames(static_cast<int>(seconds / 0.02f + 0.5f));
  }
  std::filesystem::path _dir;
};

// The interface alone, as the game scene builds it, not yet initialised.
class UISceneTest : public UITestBase {
 protected:
  void SetUp() override {
    UITestBase::SetUp();
    engine::SceneManager::RegisterScene("UITest", [](engine::Scene&) { UI::UITemplates::BuildUserInterface(); });
    engine::SceneManager::LoadScene("UITest");
    ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // A popup template of the test kinds, inactive until copied.
  template <class T>
  T* AddTemplate(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    go->SetActive(false);
    T* popup = go->AddComponent<T>();
    UIControllerTestAccess::AddPopupTemplate(*ui, popup);
    return popup;
  }

  UIController* ui = nullptr;
};

}  // namespace uitest
