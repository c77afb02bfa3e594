// Levels that end by themselves, played with the scripted pointer through the real game scene: a
// win by play and its last-moves bonus, a win whose last flights meet the goal after the moves
// ran out, a loss on a settled board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelRoadSupport.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "frame/CurrencyManager.h"
#include "frame/Save.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;

// 5 x 5, entrances on the top row, three purple pieces along the bottom and no purple anywhere
// else: the first move collects every purple there is.
std::string PurpleRowLevel(int moves, int purpleGoal) {
  std::string cells;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      std::string cell = "{";
      if (y == 0) cell += "\"Access\": 1";
      if (y == 4 && x < 3) cell += "\"StartItem\": 1";
      cell += "}";
      cells += (cells.empty() ? "" : ", ") + cell;
    }
  }
  return "{\"NbMoves\": " + std::to_string(moves) +
         ", \"Difficulty\": 0, \"AvailableColors\": [2, 3, 4], \"SerializedWidth\": 5, \"SerializedHeight\": 5, "
         "\"SerializationArray\": [" + cells + "], \"SerializedItemObjectives\": [{\"Target\": " +
         std::to_string(purpleGoal) + ", \"Item\": 1}], \"SerializedEntrySetups\": []}";
}

class LevelEndByPlayTest : public uitest::LevelRoadTest {
 protected:
  // Level 3 of the list (no tutorial, no introduction), as a download would replace it; the
  // player is at level 3.
  void UseLevel3(const std::string& json) {
    const std::filesystem::path out = std::filesystem::path(engine::Platform::PersistentDataPath()) / "DownloadedContent/Out";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(out / "Level_3.json", json));
    game->Save()->LevelIndex = 3;
  }
  engine::Vector2 CellOnScreen(int x, int y) const {
    const engine::Vector3 p = CameraRig::Instance()->Camera->WorldToScreenPoint(board->GetCellView(x, y)->transform()->position());
    return engine::Vector2(p.x, p.y);
  }
  // The purple row drawn from left to right.
  void DrawPurpleRow() {
    input.Drag(CellOnScreen(0, 4), CellOnScreen(2, 4), 12);
    engine::Application::Step();
  }
  engine::TextLabel* MovesLabel() {
    return Screen()->levelTopPanel->MoveTitleTransform()->gameObject()->GetComponent<engine::TextLabel>();
  }
  bool GoalMet() const { return board->ObjectiveManager->AllObjectivesAreCompleted; }

  int wins = 0;
  int losses = 0;
  void Count() {
    board->OnLevelCompleted.Subscribe([this] { ++wins; });
    board->OnLevelFailed.Subscribe([this] { ++losses; });
  }
};

TEST_F(LevelEndByPlayTest, AWinByPlayTurnsTheLeftoverMovesIntoPowerUpsThatPayCoins) {
  UseLevel3(PurpleRowLevel(4, 3));
  StartLevel(TapPlay());
  Count();
  const int coinsBefore = Coins();
  DrawPurpleRow();
  EXPECT_EQ(board->MovesLeft(), 3);
  for (int i = 0; i < 150 && wins == 0; ++i) engine::Application::Step();
  ASSERT_EQ(wins, 1);
  EXPECT_FALSE(board->IsPlaying());

  // The bonus starts 1.4 s after the win: the top bar counts coins, three pieces turn and fire.
  RunSeconds(1.45f);
  ASSERT_TRUE(board->IsLastMoves());
  UI::LevelTopPanel* top = Screen()->levelTopPanel.Get();
  EXPECT_FALSE(top->transform()->Find("Body/Goals/GoalRow")->gameObject()->activeSelf());
  EXPECT_TRUE(top->CoinTranform()->parent()->gameObject()->activeSelf());
  RunSeconds(0.7f);
  EXPECT_EQ(MovesLabel()->text, "0");
  EXPECT_EQ(board->MovesLeft(), 3);  // only the label counts down
  int powerUps = 0;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      if (Grid::Item* p = board->GetCellView(x, y)->ReservedByItem) powerUps += p->IsPowerUp();
  EXPECT_EQ(powerUps, 3);

  RunSeconds(4.f);
  EXPECT_TRUE(Screen()->levelCompletePanel->IsDisplayed());
  const int won = game->CurrencyManager->CurrentCurrencyWon();
  EXPECT_GT(won, 0);
  EXPECT_EQ(Coins(), coinsBefore + won);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(game->Save()->LevelIndex, 4);
}

TEST_F(LevelEndByPlayTest, ATapOnceTheBonusCanBeSkippedShowsThePanelAtOnce) {
  UseLevel3(PurpleRowLevel(3, 3));
  StartLevel(TapPlay());
  Count();
  int ended = 0;
  board->OnLastMovesCompleted.Subscribe([&ended] { ++ended; });
  DrawPurpleRow();
  for (int i = 0; i < 150 && wins == 0; ++i) engine::Application::Step();
  RunSeconds(1.4f + 0.2f);
  ASSERT_TRUE(board->IsLastMoves());
  input.Tap(CellOnScreen(4, 0));  // too early: the bonus goes on
  engine::Application::Step();
  EXPECT_EQ(ended, 0);
  RunSeconds(0.2f + 0.5f);  // the second turn, then the skip's opening
  ASSERT_FALSE(Screen()->levelCompletePanel->IsDisplayed());
  input.Tap(CellOnScreen(4, 0));
  engine::Application::Step();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Screen()->levelCompletePanel->IsDisplayed());
  RunSeconds(3.f);  // the power-ups already turned still fire; the automatic end raises nothing more
  EXPECT_EQ(ended, 1);
  EXPECT_GT(game->CurrencyManager->CurrentCurrencyWon(), 0);
}

// The last move leaves the board settled before its pieces reach the goal tile.
TEST_F(LevelEndByPlayTest, TheLastMovesFlightsMeetTheGoalAfterTheMovesRanOutAndTheLevelIsWon) {
  UseLevel3(PurpleRowLevel(1, 3));
  StartLevel(TapPlay());
  Count();
  DrawPurpleRow();
  EXPECT_EQ(board->MovesLeft(), 0);
  bool endedBeforeTheGoal = false;
  for (int i = 0; i < 200 && wins + losses == 0; ++i) {
    engine::Application::Step();
    if (!board->IsPlaying() && !GoalMet() && wins == 0) endedBeforeTheGoal = true;
  }
  EXPECT_TRUE(endedBeforeTheGoal);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  RunSeconds(3.f);
  EXPECT_TRUE(Screen()->levelCompletePanel->IsDisplayed());
  EXPECT_FALSE(Screen()->levelFailedPanel->IsDisplayed());
}

TEST_F(LevelEndByPlayTest, OutOfMovesOnASettledBoardLosesASecondLater) {
  UseLevel3(PurpleRowLevel(1, 6));
  StartLevel(TapPlay());
  Count();
  DrawPurpleRow();
  float settledAt = -1.f;
  for (int i = 0; i < 300 && losses == 0; ++i) {
    engine::Application::Step();
    if (settledAt < 0.f && !board->IsPlaying()) {
      settledAt = engine::Time::time();
      EXPECT_TRUE(board->IsBoardStable());
    }
  }
  ASSERT_EQ(losses, 1);
  EXPECT_NEAR(engine::Time::time() - settledAt, 1.f, 0.05f);
  EXPECT_EQ(wins, 0);
  RunSeconds(0.5f);
  EXPECT_TRUE(Screen()->levelFailedPanel->IsDisplayed());
  EXPECT_EQ(board->FailCount, 1);
  EXPECT_EQ(game->Save()->Attempts, 2);
}

}  // namespace
