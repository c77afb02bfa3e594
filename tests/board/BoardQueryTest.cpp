// The board's queries for other components: which cells a guided power-up may aim at and where
// its payload takes most, which pieces a pre-level power-up may replace, the firework direction
// test, presence tests, the walk around a cell, and the surface effects.
#include <algorithm>
#include <set>
#include <utility>

#include "SmallBoard.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/Objectives/SurfaceObjective.h"

namespace Grid {
struct BoardQueryTestAccess {
  static void SetLastMoves(LevelView& board, bool value) { board._end._isLastMoves = value; }
  static void SetWon(LevelView& board, bool value) { board._end._levelWin = value; }
};
}  // namespace Grid

namespace {

using namespace boardtest;
using Grid::BoardQueryTestAccess;
using Position = std::pair<int, int>;

class BoardQueryTest : public SmallBoardTest {
 protected:
  static Position PositionOf(const CellView* cell) { return {cell->Cell->Position.x, cell->Cell->Position.y}; }
  static std::vector<Position> Positions(const std::vector<CellView*>& cells) {
    std::vector<Position> out;
    for (const CellView* c : cells) out.push_back(PositionOf(c));
    return out;
  }
  ItemVisual* TemplateOf(TileItem kind) const {
    return game->Items[static_cast<size_t>(kind)].Template->GetComponent<ItemVisual>();
  }
};

TEST_F(BoardQueryTest, AGuidedTargetIsASurfaceACoinAGoalOrWhatTheMomentWants) {
  // Row 0: a colour piece on grass, a blocker (every blocker is a goal), a coin, a colour piece,
  // an outside cell, an unbreakable blocker.
  Load({"pXCp#U", "ggggbb"}, {"1.....", "......"});
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(0, 0))) << "the surface decides";
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(1, 0)));
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(2, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(3, 0))) << "a colour the level wants nothing of";
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(4, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(nullptr));

  // The last moves take every colour; a won level takes anything that can go.
  BoardQueryTestAccess::SetLastMoves(*board, true);
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(3, 0)));
  BoardQueryTestAccess::SetLastMoves(*board, false);
  BoardQueryTestAccess::SetWon(*board, true);
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(3, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(5, 0))) << "undestructible, whatever the moment";
  BoardQueryTestAccess::SetWon(*board, false);

  // A protected piece is already taken; a locked cell is out of reach even with its surface.
  At(2, 0)->ProtectTemporarily();
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(2, 0)));
  Cell(0, 0)->SetAreaLocked(true);
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(0, 0)));
}

TEST_F(BoardQueryTest, AGoalOrAnOpenGateMakesAColourPieceATarget) {
  // Purple is a goal; the green gate waits for green pieces.
  auto level = LevelOf({"pgyb", "bbbb", "bbbb"}, {}, {Goal(TileItem::Purple)});
  level->Cells(2, 1).Blocker = Level::Cell::GateBlocker{2, 2, Level::Cell::TileColor::Green, 5};
  board->Load(level, 0, 11);
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(0, 0)));
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(1, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(2, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(3, 0)));
}

TEST_F(BoardQueryTest, AGoalOrAnOpenGateMakesAPieceATarget) {
  // Blockers count for their group's goal; the green gate waits for green pieces.
  auto level = LevelOf({"XpgU", "bbbb", "bbbb"}, {}, {Goal(TileItem::BreakableBlocker1), Goal(TileItem::Purple)});
  level->Cells(2, 1).Blocker = Level::Cell::GateBlocker{2, 2, Level::Cell::TileColor::Green, 5};
  board->Load(level, 0, 11);
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(0, 0)));
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(1, 0)));
  EXPECT_TRUE(board->IsValidAutoGuidedTarget(Cell(2, 0)));
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(0, 1)));
  // Undestructible, whatever the moment.
  BoardQueryTestAccess::SetWon(*board, true);
  EXPECT_FALSE(board->IsValidAutoGuidedTarget(Cell(3, 0)));
}

TEST_F(BoardQueryTest, APayloadAimsWhereItsPatternCoversMostTargets) {
  // Purple is the goal. A bomb's round blast (two cells across, one up and down, and the
  // reverse) from (3, 1), (1, 2), (2, 2) or (3, 3) takes four other purples, from (4, 2) three,
  // from the corner one.
  Load({"gggggggg", "gggpgggg", "gppgpggg", "gggpgggg", "pggggggg"}, {}, {Goal(TileItem::Purple)});
  const std::set<Position> best{{3, 1}, {1, 2}, {2, 2}, {3, 3}};
  std::set<Position> drawn;
  for (int i = 0; i < 40; ++i) {
    CellView* target = board->GetRandomAutoGuidedTarget(TemplateOf(TileItem::BombPU));
    ASSERT_NE(target, nullptr);
    drawn.insert(PositionOf(target));
  }
  EXPECT_EQ(drawn, best) << "drawn among the best only, each of them in turn";
  // A visual without a pattern (the disco ball's) draws among all the targets.
  drawn.clear();
  for (int i = 0; i < 60; ++i) drawn.insert(PositionOf(board->GetRandomAutoGuidedTarget(TemplateOf(TileItem::DiscoBallPU))));
  EXPECT_EQ(drawn, (std::set<Position>{{3, 1}, {1, 2}, {2, 2}, {4, 2}, {3, 3}, {0, 4}}));

  // Nothing worth a hit: no target.
  Load({"gg", "gg"});
  EXPECT_EQ(board->GetRandomAutoGuidedTarget(), nullptr);
  EXPECT_EQ(board->GetRandomAutoGuidedTarget(TemplateOf(TileItem::BombPU)), nullptr);
}

TEST_F(BoardQueryTest, PreLevelPowerUpsReplaceFreeColourPiecesOnly) {
  // Candidates: the colour pieces not under jelly, not a blocker or power-up, not on the path.
  Load({"pXgB", "yoUk", "C.gb"}, {"..J.", "....", "...."});
  board->AddToCurrentItemPath(Cell(2, 2));
  const std::vector<Position> all{{0, 0}, {0, 1}, {1, 1}, {3, 1}, {3, 2}};
  EXPECT_EQ(Positions(board->GetRandomReplaceableByPregamePUCellView(9)), all) << "all of them, in board order";
  EXPECT_EQ(Positions(board->GetRandomReplaceableByPregamePUCellView(5)), all);
  EXPECT_TRUE(board->GetRandomReplaceableByPregamePUCellView(0).empty());
  for (int seed = 1; seed <= 8; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<Position> three = Positions(board->GetRandomReplaceableByPregamePUCellView(3));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<Position>(three.begin(), three.end()).size(), 3u) << "distinct";
    for (const Position& p : three) EXPECT_NE(std::find(all.begin(), all.end(), p), all.end());
  }
  board->ClearPath();
}

TEST_F(BoardQueryTest, AFireworkStaysHorizontalWhenItsRowHoldsAsManyBlockersAsItsColumn) {
  struct Case {
    std::vector<std::string> rows;
    bool horizontal;
  };
  const Case cases[] = {
      {{"pXp", "XpX", "pXp"}, true},   // two and two
      {{"pXp", "ppp", "pXp"}, false},  // column two, row none
      {{"ppp", "XpX", "ppp"}, true},   // row two, column none
      {{"pSp", "ppS", "pUp"}, false},  // every kind beyond the power-ups counts
  };
  for (const Case& c : cases) {
    Load(c.rows);
    EXPECT_EQ(board->IsThereMoreBreakablesHorizontally(Cell(1, 1)), c.horizontal) << c.rows[0] << "/" << c.rows[1];
  }
}

TEST_F(BoardQueryTest, PresenceTestsAndTheWalkAroundACell) {
  Load({"p.g", "gHk", "bkA"});
  EXPECT_TRUE(board->LevelHasColorItem());
  CellView* found = nullptr;
  EXPECT_TRUE(board->LevelContainsPowerUp(found));
  EXPECT_EQ(found, Cell(1, 1)) << "the first in board order";

  // A corner has four cells around it, itself included; a piece on its way in counts too.
  Item* incoming = board->CreateItem(TileItem::Green);
  Cell(1, 0)->ReserveCell(incoming);
  std::vector<Item*> met;
  board->SearchItemNearby(Cell(0, 0), [&met](Item* item) { met.push_back(item); });
  EXPECT_EQ(met, (std::vector<Item*>{At(0, 0), At(0, 1), incoming, At(1, 1)}));
  board->SearchItemNearby(Cell(1, 1), nullptr);

  Load({"XX", "XX"});
  EXPECT_FALSE(board->LevelHasColorItem());
  EXPECT_FALSE(board->LevelContainsPowerUp(found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(BoardQueryTest, ASurfaceGrowsOnlyOnCellsThatCanTakeItAndNeedsOneMoreClearing) {
  Load({"ppU#", "pppp"}, {"1...", "...."});
  auto grassGoal = [this] {
    for (const auto& o : board->ObjectiveManager->Objectives)
      if (auto* s = dynamic_cast<Objectives::SurfaceObjective*>(o.get()); s && s->Surface == SurfaceGPE::Under1)
        return s->Target;
    return -1;
  };
  ASSERT_EQ(grassGoal(), 1);
  for (const engine::Vector2Int at : {engine::Vector2Int(0, 0), {2, 0}, {3, 0}, {9, 9}})
    board->ExpandSurface({0, 1}, at.x, at.y, SurfaceGPE::Under1, 0.25f);
  EXPECT_EQ(grassGoal(), 1) << "taken, undestructible, outside, off the board";
  // A cell under a closed gate still takes it.
  Cell(1, 0)->SetAreaLocked(true);
  board->ExpandSurface({0, 0}, 1, 0, SurfaceGPE::Under1, 0.25f);
  EXPECT_EQ(Cell(1, 0)->GetSurfaceGPE(), SurfaceGPE::Under1);
  EXPECT_EQ(grassGoal(), 2);
}

TEST_F(BoardQueryTest, AClearedCoverBurstsFromItsRecordForTwoSeconds) {
  Load({"pp", "pp"});
  const engine::Vector3 at(1.f, -1.f, 0.f);
  board->CreateSurfaceFX(at, SurfaceGPE::Above);
  engine::GameObject* burst = engine::GameObject::Find("JellyBurst");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform()->position(), at);
  EXPECT_TRUE(burst->activeSelf());
  Advance(2.1f);
  EXPECT_EQ(engine::GameObject::Find("JellyBurst"), nullptr);
  // No record, or instant play: nothing.
  board->CreateSurfaceFX(at, SurfaceGPE::Under2);
  LevelView::InstantPlay = true;
  board->CreateSurfaceFX(at, SurfaceGPE::Above);
  LevelView::InstantPlay = false;
  EXPECT_EQ(engine::GameObject::Find("JellyBurst"), nullptr);
}

}  // namespace
