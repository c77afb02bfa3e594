// The game scene's board and camera rig as the game manager reaches them.
#include <gtest/gtest.h>

#include <limits>

#include "GameSceneFixture.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/draw/Camera.h"
#include "frame/AndroidTriggerHaptics.h"
#include "frame/LocalVibrator.h"
#include "frame/Vibrator.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "frame/UIUtility.h"
#include "engine/audio/AudioSource.h"
#include "frame/CurrencyManager.h"
#include "frame/QuestManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"

namespace {

using frametest::GameSceneTest;

class BoardWiringTest : public GameSceneTest {};

TEST_F(BoardWiringTest, TheSceneHoldsTheBoardAndTheRigCamera) {
  GameManager* game = StartGame();
  ASSERT_NE(game, nullptr);
  Grid::LevelView* board = game->LevelView.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board, engine::FindObjectOfType<Grid::LevelView>());
  ASSERT_NE(CameraRig::Instance(), nullptr);
  EXPECT_EQ(CameraRig::Instance()->Camera.Get(), engine::Camera::main());
  // The tutorial overlay the game manager holds is the interface's own.
  ASSERT_NE(UI::RuzizAdodedIvoriva::Instance(), nullptr);
  EXPECT_EQ(game->RuzizAdodedIvoriva.Get(), UI::RuzizAdodedIvoriva::Instance());
}

TEST_F(BoardWiringTest, LevelBuildsAndLevelCommandsReachTheBoard) {
  GameManager* game = StartGame();
  Grid::LevelView* board = game->LevelView.Get();
  int loaded = 0, completed = 0, failed = 0;
  board->OnLevelLoaded.Subscribe([&] { ++loaded; });
  board->OnLevelCompleted.Subscribe([&] { ++completed; });
  board->OnLevelFailed.Subscribe([&] { ++failed; });

  game->SetLevelIndex(1);
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(board->Level(), nullptr);
  EXPECT_TRUE(board->IsPlaying());
  const float before = game->LevelplayTime();
  engine::Application::RunFrames(3);
  EXPECT_GT(game->LevelplayTime(), before);  // play time runs while the board has a level

  engine::Console::Execute("CompleteLevel");
  EXPECT_EQ(completed, 1);
  engine::Console::Execute("FailLevel");  // not while the level is won
  EXPECT_EQ(failed, 0);

  engine::Console::Execute("NewLevel 5 6");
  EXPECT_TRUE(game->EditorChangeLevel());
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(board->Level()->Width(), 5);
  EXPECT_EQ(board->Level()->Height(), 6);
  engine::Console::Execute("ResizeLevel 4 6");
  EXPECT_EQ(board->Level()->Width(), 4);
  engine::Console::Execute("FailLevel");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(board->FailCount, 1);

  board->ExitLevel();
  EXPECT_FALSE(game->EditorChangeLevel());
  EXPECT_EQ(board->Level(), nullptr);
}

TEST_F(BoardWiringTest, InstantPlaySilencesHapticsAndButtonsTickTheVibrator) {
  AndroidTriggerHaptics::ResetStaticsForTests();
  auto vibrator = std::make_shared<LocalVibrator>();
  Vibrator::SetService(vibrator);
  GameManager* game = StartGame();
  game->TriggerHaptics(HapticKind::ImpactLight, false);
  EXPECT_EQ(vibrator->vibrations.size(), 1u);
  Grid::LevelView::InstantPlay = true;
  engine::Application::RunFrames(5);  // past the cooldown
  game->TriggerHaptics(HapticKind::ImpactLight, false);
  Grid::LevelView::InstantPlay = false;
  EXPECT_EQ(vibrator->vibrations.size(), 1u);
  // Button feedback ticks the vibrator too.
  engine::Application::RunFrames(5);
  Utility::UIUtility::OnButtonClicked();
  EXPECT_EQ(vibrator->vibrations.size(), 2u);
  Vibrator::SetService(nullptr);
  AndroidTriggerHaptics::ResetStaticsForTests();
}

// Configuration scripts reach the board and the rig by name.
TEST_F(BoardWiringTest, ScriptsReachTheBoardAndTheRig) {
  GameManager* game = StartGame();
  ZibScript::Script(
      "$board = GameManager.Instance.LevelView;\n"
      "$board.CreateEmpty(4, 5);\n"
      "$moves = $board.MovesLeft;\n"
      "$board.HintEnabled = false;\n"
      "$size = CameraRig.Instance.Camera.orthographicSize;\n"
      "CameraRig.Instance.SetHeight(2.5f, 0.5f, Ease.Linear, true);\n"
      "CameraRig.Instance.SetDistance(12f, 0f);\n")
      .Run();
  auto& globals = ZibScript::ScriptContext::GlobalContext();
  Grid::LevelView* board = game->LevelView.Get();
  ASSERT_NE(board->Level(), nullptr);
  EXPECT_EQ(board->Level()->Width(), 4);
  EXPECT_EQ(globals.GetVariable("$moves").ToString(), "50");
  EXPECT_FALSE(board->HintEnabled);
  // The 4 x 5 board is framed 8 units wide on the 540 x 960 screen: 8 / 2 x 960 / 540.
  EXPECT_EQ(globals.GetVariable("$size").ToString(), "7.111111");
  EXPECT_EQ(CameraRig::Instance()->Camera->transform()->localPosition(), engine::Vector3(0.f, 0.f, -12.f));
  engine::Application::RunFrames(40);
  EXPECT_NEAR(CameraRig::Instance()->YRotation->localPosition().y, 2.5f, 1e-4f);
}

}  // namespace

namespace {

// The looping source heard at more than `volume`.
engine::AudioSource* PlayingMusic(float volume) {
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
    if (source->loop && source->isPlaying() && source->volume > volume) return source;
  }
  return nullptr;
}

}  // namespace

TEST_F(BoardWiringTest, TheManagersFollowTheBoardsLevelEvents) {
  GameManager* game = StartGame();
  game->CurrencyManager->SetCurrentCurrencyWon(7);
  game->SetLevelIndex(5);  // quests exist from level 5 on
  // A loaded level starts with no coins won and its own music at half volume.
  EXPECT_EQ(game->CurrencyManager->CurrentCurrencyWon(), 0);
  engine::Application::RunFrames(60);  // past the cross-fade from the menu's music
  engine::AudioSource* music = PlayingMusic(0.4f);
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->volume, 0.5f, 1e-3f);
  EXPECT_EQ(PlayingMusic(0.f), music);

  // A failed level discards the quest's pending count and fades the music down.
  QuestManager* quests = game->QuestManager.Get();
  const Quests::Quest* quest = quests->CurrentQuest();
  ASSERT_NE(quest, nullptr);
  Objectives::ItemObjectiveReport report(3, quest->Objective.Item);
  quests->Report(&report);
  EXPECT_EQ(quests->ReportCount(), 3);
  engine::Console::Execute("FailLevel");
  EXPECT_EQ(quests->ReportCount(), 0);
  engine::Application::RunFrames(40);
  EXPECT_NEAR(music->volume, 0.1f, 1e-3f);

  // A destroyed manager leaves the board's events.
  engine::DestroyImmediate(game->CurrencyManager->gameObject());
  game->SetLevelIndex(5);
}

namespace {

// Every shipped level, loaded through the game's level road on the real scene.
TEST_F(BoardWiringTest, EveryShippedLevelLoadsWithPiecesAndNoError) {
  GameManager* game = StartGame();
  Grid::LevelView* board = game->LevelView.Get();
  ASSERT_GE(game->Levels.size(), 12u);
  for (size_t i = 0; i < game->Levels.size(); ++i) {
    SCOPED_TRACE(game->Levels[i].DataPath);
    engine::LogCapture log;
    game->SetLevelIndex(static_cast<int>(i) + 1);
    ASSERT_NE(board->Level(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains("Failed to init level items"));
    EXPECT_FALSE(board->Entrances().empty());
    int pieces = 0;
    for (int x = 0; x < board->Level()->Width(); ++x) {
      for (int y = 0; y < board->Level()->Height(); ++y) {
        Grid::CellView* c = board->GetCellView(x, y);
        if (c && c->CurrentItem) ++pieces;
        // Pieces can flow into every open cell: from entrances, pipes, re-entrances or slides.
        if (c && c->IsInside() && !c->AreaLocked() && !c->IsItemUnCollapsable()) {
          EXPECT_LT(c->FlowIndex, std::numeric_limits<int>::max()) << x << "," << y;
        }
      }
    }
    EXPECT_GT(pieces, 0);
    EXPECT_TRUE(board->LevelHasColorItem());
  }
}

}  // namespace
