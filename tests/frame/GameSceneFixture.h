#pragma once
// Drives the real game scene on the fixed step with a recording analytics service.

#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "frame/AnalyticsService.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"
#include "scenes/Scenes.h"
#include "tests/support/ProcessState.h"
#include "ui/IngameScreen.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/UIController.h"

struct GameManagerTestAccess {
  static void SetLoadingContent(GameManager& game, bool loading) { game._loadingContent = loading; }
  static void SetZib(GameManager& game, bool zib) { game._zib = zib; }
  static void SetLevelReady(GameManager& game, bool ready) { game._isLevelReady = ready; }
};

namespace frametest {

class RecordingAnalytics : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    const AnalyticsParameter* Find(const std::string& key) const {
      for (const auto& p : parameters) {
        if (p.name == key) return &p;
      }
      return nullptr;
    }
  };
  std::vector<Event> events;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back({name, parameters});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }
};

class GameSceneTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    SetUtcNow(DateTime(2026, 12, 26, 10, 0, 0, DateTimeKind::Utc));
    ResetProcessStateForTests();
    // The engine's generator is seeded from the clock otherwise: a random blink or sway would
    // decide some outcomes.
    engine::Random::InitState(7);
    analytics = std::make_shared<RecordingAnalytics>();
    TrackingManager::OnAnalyticsInitialized(analytics);
    scenes::RegisterScenes();
  }
  void TearDown() override {
    ResetProcessStateForTests();
    DataFolderTest::TearDown();
  }
  GameManager* LoadGame() {
    engine::SceneManager::LoadScene(scenes::GameSceneName());
    return GameManager::Instance();
  }
  // The game scene loaded and run to the end of start-up.
  GameManager* StartGame() {
    GameManager* game = LoadGame();
    engine::Application::RunFrames(5);
    EXPECT_TRUE(GameManager::IsInitialized);
    return game;
  }
  // Unloads the scene, as quitting the app does, and starts a fresh process's statics.
  void Restart() { ResetProcessStateForTests(); }
  // Frames until `seconds` of game time have passed, whatever the clock's step.
  static void RunSeconds(float seconds) {
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-4f) engine::Application::Step();
  }

  std::shared_ptr<RecordingAnalytics> analytics;
};

// The game scene started, with its screens and its board.
class StartedGameTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game = StartGame();
    ui = UI::UIController::Instance();
    ASSERT_NE(ui, nullptr);
    board = game->LevelView.Get();
    ASSERT_NE(board, nullptr);
  }

  // The level loaded off screen as the frame loads one, the in-level screen shown and its
  // pre-level popup's START pressed.
  void PressStartOn(const std::shared_ptr<Grid::Level>& level) {
    board->Load(level, 0, 7);
    game->SetLevelOutOfScreen();
    ui->ChangeScreen(ui->InGameScreen());
    RunSeconds(0.6f);
    UI::PopUpLevelObjective* popup = nullptr;
    ASSERT_TRUE(UI::UIController::TryGetOpenedPopUp(popup));
    popup->OnPlayButtonClicked();
  }

  GameManager* game = nullptr;
  UI::UIController* ui = nullptr;
  Grid::LevelView* board = nullptr;
};

}  // namespace frametest
