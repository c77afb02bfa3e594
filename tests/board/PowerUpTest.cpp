// Power-ups and hits on small boards with the shipped tables and templates, under instant play:
// which cells each pattern takes, merged power-ups, the disco ball, what a path leaves and
// reports, and how often one effect wounds the piece beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/SpriteVisual.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace {

using engine::Vector2Int;
using Grid::CellView;
using Grid::Item;
using Grid::ItemHandle;
using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;
using Cells = std::set<std::pair<int, int>>;

class PowerUpTest : public boardtest::BoardGameTest {
 protected:
  void SetUp() override {
    StartBoardGame("powerups", {.powerUps = true, .instantPlay = true});
  }

  // Rows of the small board's letters; its unbreakable blocker U stands on grass here. No entrance.
  void Load(const std::vector<std::string>& rows,
            std::vector<std::shared_ptr<Objectives::ItemObjective>> objectives = {}) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    auto level = boardtest::LevelOf(rows, {}, std::move(objectives));
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (level->Cells(x, y).StartItem == TileItem::UnbreakableBlocker)
          level->Cells(x, y).StartSurface = Level::Cell::SurfaceGPE::Under1;
    board->Load(level, 0, 11);
    _handles.clear();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) _handles.emplace_back(Vector2Int(x, y), ItemHandle(At(x, y)));
  }
  Item* At(int x, int y) const { return board->GetCellView(x, y)->CurrentItem; }
  CellView* Cell(int x, int y) const { return board->GetCellView(x, y); }
  // The cells whose piece of the load is gone, once merged power-ups are destroyed at the frame's end.
  Cells Gone() {
    engine::Application::RunFrames(1);
    Cells gone;
    for (const auto& [at, handle] : _handles)
      if (!handle) gone.insert({at.x, at.y});
    return gone;
  }
  static Cells Rect(int x0, int y0, int x1, int y1) {
    Cells cells;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) cells.insert({x, y});
    return cells;
  }
  static Cells Union(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
  }
  void Path(const std::vector<Vector2Int>& cells) {
    for (Vector2Int c : cells) board->AddToCurrentItemPath(Cell(c.x, c.y));
    board->DestroyCurrentPath();
    board->ClearPath();
  }

 private:
  std::vector<std::pair<Vector2Int, ItemHandle>> _handles;
};

TEST_F(PowerUpTest, EachPowerUpTakesTheCellsOfItsPattern) {
  struct Case {
    std::vector<std::string> rows;
    Vector2Int tap;
    Cells gone;
  };
  const Case cases[] = {
      // A round blast of radius 2: a wide and a tall rectangle around the bomb.
      {{"pgyokbp", "gyokbpg", "yokbpgy", "okbBgyo", "kbpgyok", "bpgyokb", "pgyokbp"},
       {3, 3},
       Union(Rect(1, 2, 5, 4), Rect(2, 1, 4, 5))},
      {{"pgyok", "gyokb", "yHkbp", "okbpg"}, {1, 2}, Rect(0, 2, 4, 2)},
      {{"pgyok", "gyokb", "yVkbp", "okbpg"}, {1, 2}, Rect(1, 0, 1, 3)},
  };
  for (const Case& c : cases) {
    Load(c.rows);
    board->ActivatePowerUpWithCombo(Cell(c.tap.x, c.tap.y));
    EXPECT_EQ(Gone(), c.gone) << c.rows[0];
  }
}

TEST_F(PowerUpTest, APowerUpSpawnedOnACellHitsItsPatternAndTheCellItself) {
  Load({"pgyokbp", "gyokbpg", "yokbpgy", "okbpgyo", "kbpgyok", "bpgyokb", "pgyokbp"});
  SpriteVisual::InstantiatePowerUp(game->Items[static_cast<size_t>(TileItem::BombPU)].Template->GetComponent<ItemVisual>(),
                                   Cell(3, 3));
  EXPECT_EQ(Gone(), Union(Rect(1, 2, 5, 4), Rect(2, 1, 4, 5)));
}

TEST_F(PowerUpTest, ATappedPowerUpMergesWithEveryConnectedOneAndFiresTheCombination) {
  // A bomb beside a horizontal firework: three rows and three columns.
  Load({"pgyok", "gyokb", "yoBHp", "okbpg", "kbpgy"});
  board->ActivatePowerUpWithCombo(Cell(2, 2));
  EXPECT_EQ(Gone(), Union(Rect(0, 1, 4, 3), Rect(1, 0, 3, 4)));

  // A chain of three with one pair in the table: all three go into the one combination.
  game->Combos.erase(std::remove_if(game->Combos.begin(), game->Combos.end(),
                                    [](const Grid::ComboItemData& c) {
                                      const bool bombH = (c.A == TileItem::BombPU && c.B == TileItem::FireworkHPU) ||
                                                         (c.B == TileItem::BombPU && c.A == TileItem::FireworkHPU);
                                      return !bombH;
                                    }),
                     game->Combos.end());
  ASSERT_EQ(game->Combos.size(), 1u);
  Load({"pgyokbp", "gyokbpg", "yHBVgyo", "okbpgyk", "kbpgyok", "bpgyokb"});
  board->ActivatePowerUpWithCombo(Cell(1, 2));
  // Rows 1 to 3 and columns 0 to 2 around the firework; the vertical firework went into the
  // combination instead of firing its own column.
  EXPECT_EQ(Gone(), Union(Rect(0, 1, 6, 3), Rect(0, 0, 2, 5)));
}

TEST_F(PowerUpTest, TheDiscoBallClearsTheCommonestColourAndItsCombinationsFireSubstitutes) {
  // Four greens against three purples: the greens go, the disco ball with them.
  Load({"gpgy", "pDgo", "gpko"});
  board->ActivatePowerUpWithCombo(Cell(1, 1));
  EXPECT_EQ(Gone(), (Cells{{0, 0}, {2, 0}, {2, 1}, {0, 2}, {1, 1}}));

  // A three-way tie goes to the colour met first, column by column from the top left.
  Load({"gpy", "yDo", "gpk"});
  board->ActivatePowerUpWithCombo(Cell(1, 1));
  EXPECT_EQ(Gone(), (Cells{{0, 0}, {0, 2}, {1, 1}}));

  // With a bomb, every yellow becomes a bomb that goes off in turn; under instant play the first
  // blasts take the yellows next in line, which are skipped.
  Load({"ypyopgy", "gyogpyo", "DBkpoky", "ogpkgoy", "kpyogkp"});
  board->ActivatePowerUpWithCombo(Cell(0, 2));
  const Cells gone = Gone();
  for (auto [x, y] : Cells{{0, 0}, {2, 0}, {6, 0}, {1, 1}, {5, 1}, {6, 2}, {6, 3}, {2, 4}})
    EXPECT_TRUE(gone.count({x, y})) << x << "," << y;
  EXPECT_GT(gone.size(), 20u);  // the blasts reach far beyond the yellows
}

TEST_F(PowerUpTest, APathReportsItsPiecesAndThePowerUpItMakes) {
  Load({"ppppppp", "gygygyg"}, {std::make_shared<Objectives::ItemObjective>(20, TileItem::Purple),
                                std::make_shared<Objectives::ItemObjective>(1, TileItem::BombPU)});
  Path({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  ASSERT_NE(At(6, 0), nullptr);
  EXPECT_EQ(At(6, 0)->GetTileItem(), TileItem::BombPU);
  EXPECT_FALSE(At(6, 0)->Protected());
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::Purple)->Current(), 7);
  EXPECT_TRUE(board->ObjectiveManager->GetObjective(TileItem::BombPU)->Completed);
  // Four earn nothing.
  Load({"ppppg", "gygyk"});
  Path({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(Gone(), Rect(0, 0, 3, 0));
}

TEST_F(PowerUpTest, OneEffectWoundsASingleHitPieceOnceAndAnUndestructiblePieceLetsItsSurfaceTakeTheHit) {
  // Three purples of one path each touch the safe.
  Load({"gpg", "pSp", "gyk"});
  Path({{0, 1}, {1, 0}, {2, 1}});
  EXPECT_EQ(At(1, 1)->Lifepoints(), 2);
  // A kind that takes every hit: three hits, and the third ends it.
  game->Items[static_cast<size_t>(TileItem::Safe)].SingleHit = false;
  Load({"gpg", "pSp", "gyk"});
  const ItemHandle safe(At(1, 1));
  Path({{0, 1}, {1, 0}, {2, 1}});
  EXPECT_FALSE(safe);

  // An unbreakable blocker refuses the match beside it; the grass under it is cleared instead.
  Load({"ppp", "gUg"});
  Path({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(At(1, 1)->GetTileItem(), TileItem::UnbreakableBlocker);
  EXPECT_EQ(Cell(1, 1)->GetSurfaceGPE(), Level::Cell::SurfaceGPE::None);
}

TEST_F(PowerUpTest, AClusterMergedByAScriptBecomesOnePowerUpOnItsTopLeftPiece) {
  Load({"gyo", "ppo", "pyp"}, {std::make_shared<Objectives::ItemObjective>(1, TileItem::DiscoBallPU)});
  board->UpdateMatchingClusters(false);
  ASSERT_EQ(Cell(1, 1)->MatchSize(), 4);
  board->SpawnPowerUp(TileItem::DiscoBallPU, Cell(2, 2));
  // Of equal move indices the upper row wins, then the left column.
  ASSERT_NE(At(0, 1), nullptr);
  EXPECT_EQ(At(0, 1)->GetTileItem(), TileItem::DiscoBallPU);
  EXPECT_EQ(Gone(), (Cells{{1, 1}, {0, 2}, {2, 2}}));
  EXPECT_TRUE(board->ObjectiveManager->GetObjective(TileItem::DiscoBallPU)->Completed);
  EXPECT_EQ(LevelView::Mod(-7, 3), 2);
  EXPECT_FLOAT_EQ(LevelView::Mod(-0.5f, 2.f), 1.5f);
  EXPECT_THROW(LevelView::Mod(4, 0), std::invalid_argument);
}

}  // namespace
