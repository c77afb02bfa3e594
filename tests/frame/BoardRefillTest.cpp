// The board's frame step on the real scene: destroyed pieces leave, the pieces above fall, pipes
// and re-entrances carry pieces, entrances drop new ones, and the board settles.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "script/interpreter/Script.h"

namespace {

using frametest::GameSceneTest;

class BoardRefillTest : public GameSceneTest {
 protected:
  // Every open cell holds a resting piece and no move is pending.
  static std::string Unsettled(Grid::LevelView* board) {
    // Collects the coordinates of offending cells, so an empty string means settled and a failed
    // comparison prints where the board is stuck.
    std::string cells;
    for (int x = 0; x < board->Level()->Width(); ++x) {
      for (int y = 0; y < board->Level()->Height(); ++y) {
        Grid::CellView* c = board->GetCellView(x, y);
        // Cells outside the board, locked by an area or holding something that cannot collapse are
        // exempt, as refilling is not expected of them.
        if (!c->IsInside() || c->AreaLocked() || c->IsItemUnCollapsable()) continue;
        // The null test comes first because Stable() is called through the piece. A cell reserved
        // for an arriving piece counts as unsettled even if it holds one now.
        if (!c->CurrentItem || c->ReservedByItem || !c->CurrentItem->Stable())
          cells += std::to_string(x) + "," + std::to_string(y) + " ";
      }
    }
    return cells;
  }
};

TEST_F(BoardRefillTest, EveryShippedLevelRefillsAfterAThirdOfItsColoursAreDestroyed) {
  GameManager* game = StartGame();
  Grid::LevelView* board = game->LevelView.Get();
  for (size_t i = 0; i < game->Levels.size(); ++i) {
    SCOPED_TRACE(game->Levels[i].DataPath);
    // Level indexes start at 1 while the list starts at 0, so entry 0 is loaded as level 1.
    game->SetLevelIndex(static_cast<int>(i) + 1);
    GameManagerTestAccess::SetLevelReady(*game, true);
    engine::LogCapture log;
    int k = 0, destroyed = 0;
    // One match id is shared by all the pieces destroyed on this level.
    const int hit = Grid::LevelView::NextMatchId();
    for (int x = 0; x < board->Level()->Width(); ++x) {
      for (int y = 0; y < board->Level()->Height(); ++y) {
        Grid::CellView* c = board->GetCellView(x, y);
        // k advances only for coloured pieces in unlocked cells, since the tests before it
        // short-circuit. It takes those numbered 0, 3, 6 and so on: with 10 such pieces, 4 are
        // destroyed.
        if (!c->CurrentItem || !c->CurrentItem->IsColor() || c->AreaLocked() || k++ % 3) continue;
        board->DestroyItemOnCell(c->CurrentItem, c, hit);
        ++destroyed;
      }
    }
    ASSERT_GT(destroyed, 0);
    engine::Application::RunFrames(1);
    // Confirms that the destruction has been noticed; otherwise the wait below would end at once
    // and prove nothing.
    EXPECT_FALSE(board->IsBoardStable());
    // The frame limit turns a board that keeps moving into a failed expectation instead of an
    // endless loop.
    for (int frame = 0; frame < 1200 && !board->IsBoardStable(); ++frame) engine::Application::RunFrames(1);
    EXPECT_TRUE(board->IsBoardStable());
    EXPECT_EQ(Unsettled(board), "");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
  }
}

// Until the level is ready (the board sliding in, power-ups being placed) nothing falls.
TEST_F(BoardRefillTest, TheFrameStepWaitsForTheLevelToBeReady) {
  GameManager* game = StartGame();
  Grid::LevelView* board = game->LevelView.Get();
  game->SetLevelIndex(3);
  GameManagerTestAccess::SetLevelReady(*game, false);
  // Rows count downwards, so the last y is the bottom row, which is refilled by pieces falling
  // from above.
  Grid::CellView* bottom = board->GetCellView(0, board->Level()->Height() - 1);
  board->DestroyItemOnCell(bottom->CurrentItem, bottom, Grid::LevelView::NextMatchId());
  engine::Application::RunFrames(30);
  EXPECT_EQ(bottom->CurrentItem, nullptr);
  // The count of stable frames stays at zero as well, so waiting does not make the board look
  // settled.
  EXPECT_EQ(board->StableFrames(), 0);
  GameManagerTestAccess::SetLevelReady(*game, true);
  engine::Application::RunFrames(120);
  EXPECT_NE(bottom->CurrentItem, nullptr);
  EXPECT_TRUE(board->IsBoardStable());
}

// A configuration script reaches the same operations.
TEST_F(BoardRefillTest, AScriptDestroysPiecesAndTheBoardRefills) {
  GameManager* game = StartGame();
  Grid::LevelView* board = game->LevelView.Get();
  game->SetLevelIndex(3);
  GameManagerTestAccess::SetLevelReady(*game, true);
  engine::Application::RunFrames(10);
  ZibScript::Script(
      "$board = GameManager.Instance.LevelView;\n"
      "for (int x = 0; x < 3; x++) {\n"
      "  $cell = $board.GetCellView(x, 4);\n"
      "  $board.DestroyItemOnCell($cell.CurrentItem, $cell, 1);\n"
      "}\n")
      .Run();
  // The script has finished its work when Run returns: the three cells are already empty before
  // another frame runs.
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(board->GetCellView(x, 4)->CurrentItem == nullptr) << x;
  engine::Application::RunFrames(1);  // the board counted as settled until this pass
  for (int frame = 0; frame < 600 && !board->IsBoardStable(); ++frame) engine::Application::RunFrames(1);
  EXPECT_EQ(Unsettled(board), "");
}

}  // namespace
