// One hit on one cell and the board-wide destruction: which hits reach a piece's element, what a
// covering surface shields, and the pieces an emitter's completed goal ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/GPEs/SafeGPE.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace {

using Grid::CellView;
using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using TileColor = Level::Cell::TileColor;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;

class CellHitTest : public boardtest::BoardGameTest {
 protected:
  // A hit's outcome is read straight after the call in these tests, so instant play is switched on
  // before the level loads and no frames are needed for delays.
  void SetUp() override {
    StartBoardGame("hits", {});
    LevelView::InstantPlay = true;
    auto level = std::make_shared<Level>(4, 4);
    // Row 0 holds the entrances of a new level. Clearing them keeps fresh pieces from dropping in
    // among the placed ones.
    for (int x = 0; x < 4; ++x) level->Cells(x, 0).Access = Level::Cell::CellAccess::None;
    level->Cells(1, 1).StartItem = TileItem::Safe;
    level->Cells(2, 1).StartItem = TileItem::BreakableBlocker1_Blue;
    level->Cells(1, 2).StartItem = TileItem::Toaster;
    level->Cells(2, 2).StartItem = TileItem::Toaster;
    level->Cells(3, 3).StartItem = TileItem::Safe;
    level->Cells(3, 3).StartSurface = SurfaceGPE::Above;
    board->Load(level, 0, 3);
  }
  Item* At(int x, int y) const { return board->GetCellView(x, y)->CurrentItem; }
};

TEST_F(CellHitTest, AHitWoundsAnElementOncePerEffectAndAColourBlockerOnlyByItsColour) {
  Item* safe = At(1, 1);
  ASSERT_EQ(safe->Lifepoints(), 3);
  auto* gpe = safe->GetItemVisual()->gameObject()->GetComponent<GPEs::SafeGPE>();
  // A match beside it, twice with the same match: one wound.
  board->HitCellItem(board->GetCellView(1, 1), 0.f, false, 501, 0, TileColor::Green, false);
  // Match 501 has already wounded this safe, so the repeat costs nothing: the points go from 3 to
  // 2 and stay there.
  board->HitCellItem(board->GetCellView(1, 1), 0.f, false, 501, 0, TileColor::Green, false);
  EXPECT_EQ(safe->Lifepoints(), 2);
  // The visual's step follows the points lost: 3 - 2 = 1 here, and 3 - 1 = 2 after the power-up.
  EXPECT_EQ(gpe->_currentStep, 1);
  // A power-up's hit takes the next one.
  board->HitCellItem(board->GetCellView(1, 1), 0.f, false, 0, 502, std::nullopt, false);
  EXPECT_EQ(safe->Lifepoints(), 1);
  EXPECT_EQ(gpe->_currentStep, 2);

  // The handle turns false once the piece returns to the pool, which a raw pointer could not show.
  Grid::ItemHandle blue(At(2, 1));
  board->HitCellItem(board->GetCellView(2, 1), 0.f, false, 503, 0, TileColor::Pink, false);
  ASSERT_TRUE(blue);
  EXPECT_FALSE(blue.Get()->Protected());
  board->HitCellItem(board->GetCellView(2, 1), 0.f, false, 504, 0, TileColor::Blue, false);
  EXPECT_FALSE(blue);  // destroyed and back in the pool
}

TEST_F(CellHitTest, ACoveringSurfaceTakesTheHitInsteadOfThePieceUnderIt) {
  CellView* covered = board->GetCellView(3, 3);
  Item* safe = covered->CurrentItem;
  board->HitCellItem(covered, 0.f, false, 601, 0, TileColor::Green, false);
  EXPECT_EQ(safe->Lifepoints(), 3);
  EXPECT_EQ(covered->GetSurfaceGPE(), SurfaceGPE::None);
  // A new match id is needed, or the once-per-effect rule could hide whether the safe can be
  // reached now that its surface is gone.
  board->HitCellItem(covered, 0.f, false, 602, 0, TileColor::Green, false);
  EXPECT_EQ(safe->Lifepoints(), 2);
}

TEST_F(CellHitTest, DestroyingEveryPieceOfAKindEndsThemWhateverTheirLifePoints) {
  // With 99 points, a single one-point wound could not end a toaster, so its disappearance shows
  // that the count is bypassed.
  ASSERT_EQ(At(1, 2)->Lifepoints(), 99);
  board->DestroyAllCellItems([](Item* item) { return item->GetTileItem() == TileItem::Toaster; });
  engine::Application::RunFrames(2);
  for (int x : {1, 2}) {
    Item* left = At(x, 2);
    // An empty cell and a cell holding another kind both pass; only a surviving toaster fails.
    EXPECT_TRUE(!left || left->GetTileItem() != TileItem::Toaster);
  }
  EXPECT_EQ(At(1, 1)->GetTileItem(), TileItem::Safe);  // other kinds stay
}

}  // namespace
