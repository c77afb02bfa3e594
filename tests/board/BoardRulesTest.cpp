#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardRules.h"

namespace {

using namespace Grid::Rules;

// Rows of one letter per cell: a..f the six colours, B a bomb, H and V fireworks, D a disco
// ball, G a golf ball, L a locked purple, '.' no piece.
KindGrid Grid(const std::vector<std::string>& rows) {
  KindGrid g;
  g.Resize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      CellKinds& k = g.At(x, y);
      const char ch = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (ch == '.') continue;
      k.hasData = true;
      k.inside = true;
      k.movable = ch != 'G';
      if (ch >= 'a' && ch <= 'f') {
        k.item = static_cast<TileItem>(ch - 'a' + 1);
        k.matchable = true;
      } else if (ch == 'L') {
        k.item = TileItem::Purple;
        k.matchable = true;
        k.areaLocked = true;
      } else if (ch == 'B') {
        k.item = TileItem::BombPU;
      } else if (ch == 'H') {
        k.item = TileItem::FireworkHPU;
      } else if (ch == 'V') {
        k.item = TileItem::FireworkVPU;
      } else if (ch == 'D') {
        k.item = TileItem::DiscoBallPU;
      } else if (ch == 'G') {
        k.item = TileItem::GolfBall;
        k.golfGoal = y == g.height - 1;
      }
    }
  }
  return g;
}

TEST(BoardRules, GroupsOfThreeOrMoreAreKeptAndTheLargestIsTheHint) {
  const KindGrid g = Grid({
      "aab.c",
      "bbbcc",
      "a.dcL",
      "LaadG",
  });
  Clusters c;
  FindClusters(g, false, c);
  // b: (2,0), (0,1), (1,1), (2,1) are one diagonal-linked group of 4; c: 4 cells; the two a's on
  // top are dissolved; the bottom a's join (0,2) diagonally: a group of 3 with the locked L left out.
  EXPECT_EQ(c.SizeAt(g.Index(0, 1)), 4);
  EXPECT_EQ(c.SizeAt(g.Index(4, 0)), 4);
  EXPECT_EQ(c.SizeAt(g.Index(0, 0)), 0);
  EXPECT_EQ(c.SizeAt(g.Index(1, 3)), 3);
  EXPECT_EQ(c.SizeAt(g.Index(4, 2)), 0);  // locked
  // The root comes first and holds its group in discovery order.
  const int root = c.root[static_cast<size_t>(g.Index(2, 1))];
  EXPECT_EQ(c.members[static_cast<size_t>(root)].front(), root);
  // A golf ball on a goal is a group of one, kept.
  EXPECT_EQ(c.golfRoots, (std::vector<int>{g.Index(4, 3)}));
  // Through locked areas the L joins its purples.
  Clusters through;
  FindClusters(g, true, through);
  EXPECT_EQ(through.SizeAt(g.Index(0, 3)), 4);

  // Two groups of 4: the first in column-major order wins.
  const auto hint = FindBestHint(g, c);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->score, 4);
  EXPECT_EQ(c.root[static_cast<size_t>(hint->cell)], c.root[static_cast<size_t>(g.Index(0, 1))]);
}

TEST(BoardRules, WithoutAGroupTheFirstFreePowerUpIsTheHint) {
  KindGrid g = Grid({
      "ab.",
      "Bc.",
      "B.d",
  });
  g.At(0, 1).areaLocked = true;  // the first bomb is locked
  Clusters c;
  FindClusters(g, false, c);
  auto hint = FindBestHint(g, c);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->cell, g.Index(0, 2));
  EXPECT_EQ(hint->score, 1);
  g.At(0, 2).hasAboveSurface = true;
  EXPECT_FALSE(FindBestHint(g, c).has_value());
}

TEST(BoardRules, APathStartsOnATouchableColourOrPowerUpAndGrowsOnlyThroughItsOwnKind) {
  CellKinds purple;
  purple.item = TileItem::Purple;
  purple.hasData = purple.inside = purple.movable = true;
  struct Case {
    const char* what;
    void (*change)(CellKinds&);
    bool starts;
    bool extends;
  };
  const Case cases[] = {
      {"a plain purple", [](CellKinds&) {}, true, true},
      {"a bomb", [](CellKinds& k) { k.item = TileItem::BombPU; }, true, false},
      {"a blocker", [](CellKinds& k) { k.item = TileItem::BreakableBlocker1; }, false, false},
      {"under a covering surface", [](CellKinds& k) { k.underOrNoSurface = false; }, false, false},
      {"outside", [](CellKinds& k) { k.inside = false; }, false, false},
      {"fixed in place", [](CellKinds& k) { k.movable = false; }, false, false},
      {"under a gate", [](CellKinds& k) { k.areaLocked = true; }, false, false},
      {"without data", [](CellKinds& k) { k.hasData = false; }, false, false},
      {"taken by another effect", [](CellKinds& k) { k.protectedPiece = true; }, true, false},
      {"another colour", [](CellKinds& k) { k.item = TileItem::Blue; }, true, false},
  };
  for (const Case& c : cases) {
    CellKinds k = purple;
    c.change(k);
    EXPECT_EQ(CanStartPath(k), c.starts) << c.what;
    EXPECT_EQ(CanExtendPath(k, TileItem::Purple), c.extends) << c.what;
  }
  EXPECT_TRUE(AreCellsNeighbours({2, 2}, {3, 3}));
  EXPECT_FALSE(AreCellsNeighbours({2, 2}, {4, 2}));
  // Back onto the second-to-last cell steps back; onto any other of the path does nothing.
  EXPECT_EQ(NextPathStep({1, 2, 3}, 4), PathStep::Add);
  EXPECT_EQ(NextPathStep({1, 2, 3}, 2), PathStep::StepBack);
  EXPECT_EQ(NextPathStep({1, 2, 3}, 1), PathStep::Ignore);
  EXPECT_EQ(NextPathStep({1}, 1), PathStep::Ignore);
}

TEST(BoardRules, ARectanglePatternSpreadsAsAWaveAndStaysOnTheBoard) {
  // The eight neighbours: orthogonal ones at 0.2 s, diagonal ones at 0.1 + 0.1 x sqrt(2).
  auto ring = RectanglePattern(5, 5, {2, 2}, {-1, -1}, {1, 1}, 0.1f, 0.1f);
  ASSERT_EQ(ring.size(), 8u);
  EXPECT_EQ(ring[0].cell, engine::Vector2Int(1, 1));
  EXPECT_NEAR(ring[0].delay, 0.1f + 0.1f * std::sqrt(2.f), 1e-5f);
  EXPECT_EQ(ring[1].cell, engine::Vector2Int(1, 2));
  EXPECT_NEAR(ring[1].delay, 0.2f, 1e-5f);
  EXPECT_EQ(RectanglePattern(5, 5, {0, 0}, {-1, -1}, {1, 1}, 0.1f, 0.1f).size(), 3u);  // a corner
  // A row on column 1 of a 5-column board: columns 0, 2, 3, 4 in that order.
  std::vector<int> columns;
  for (const PatternHit& h : RectanglePattern(5, 3, {1, 1}, {-3, 0}, {3, 0}, 0.1f, 0.1f)) columns.push_back(h.cell.x);
  EXPECT_EQ(columns, (std::vector<int>{0, 2, 3, 4}));
  EXPECT_TRUE(RectanglePattern(5, 5, {2, 2}, {1, 0}, {0, 0}, 0.1f, 0.1f).empty());
}

TEST(BoardRules, CombinationsKeepTheTappedKindExceptForDiscoBalls) {
  EXPECT_EQ(CombinedKind(TileItem::DiscoBallPU, TileItem::DiscoBallPU), TileItem::BombPU);
  EXPECT_EQ(CombinedKind(TileItem::BombPU, TileItem::DiscoBallPU), TileItem::DiscoBallPU);
  EXPECT_EQ(CombinedKind(TileItem::DiscoBallPU, TileItem::FireworkHPU), TileItem::DiscoBallPU);
  EXPECT_EQ(CombinedKind(TileItem::FireworkVPU, TileItem::BombPU), TileItem::FireworkVPU);
}

TEST(BoardRules, ATapReachesEveryConnectedPowerUpAndCombinesWithTheFirstTableEntry) {
  KindGrid g = Grid({
      "HBa",
      "aVa",
      "BaD",
  });
  // From the bomb at (1,0): the firework below it, nothing past a colour; then the one at the left.
  EXPECT_EQ(ConnectedPowerUps(g, g.Index(1, 0)), (std::vector<int>{g.Index(1, 1), g.Index(0, 0)}));
  EXPECT_TRUE(ConnectedPowerUps(g, g.Index(2, 2)).empty());  // the disco ball touches only colours
  // The table: bomb + H first, then bomb + V.
  auto table = [](TileItem a, TileItem b) {
    auto is = [&](TileItem x, TileItem y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(TileItem::BombPU, TileItem::FireworkHPU)) return 0;
    if (is(TileItem::BombPU, TileItem::FireworkVPU)) return 1;
    return -1;
  };
  int entry = -1;
  EXPECT_EQ(BestNeighbourPowerUp(g, {1, 0}, TileItem::BombPU, table, entry), g.Index(0, 0));
  EXPECT_EQ(entry, 0);
  // A protected or unmatchable-surface neighbour does not count.
  g.At(0, 0).protectedPiece = true;
  EXPECT_EQ(BestNeighbourPowerUp(g, {1, 0}, TileItem::BombPU, table, entry), g.Index(1, 1));
  EXPECT_EQ(entry, 1);
  g.At(1, 1).surfaceMatchable = false;
  EXPECT_EQ(BestNeighbourPowerUp(g, {1, 0}, TileItem::BombPU, table, entry), -1);
  EXPECT_EQ(entry, -1);
}

TEST(BoardRules, TheDiscoBallTakesTheCommonestColourTheFirstMetOnATie) {
  KindGrid g = Grid({
      "bab",
      "a.c",
      "cDb",
  });
  // Three b (green), two a (purple), two c.
  EXPECT_EQ(ColorWithMostItems(g), TileItem::Green);
  g.At(1, 1) = g.At(1, 0);  // a third purple: a tie, and the walk meets green first, at (0,0)
  EXPECT_EQ(ColorWithMostItems(g), TileItem::Green);
  EXPECT_FALSE(ColorWithMostItems(Grid({"BD", ".."})).has_value());
  // A piece of the colour on its way into a free cell counts unless it is taken; covered and
  // locked cells are left out.
  g.At(0, 1) = CellKinds();
  g.At(0, 1).reservedItem = TileItem::Green;
  g.At(2, 0).hasAboveSurface = true;
  g.At(2, 2).areaLocked = true;
  EXPECT_EQ(CellsForDiscoBall(g, TileItem::Green), (std::vector<int>{g.Index(0, 0), g.Index(0, 1)}));
  g.At(0, 1).reservedProtected = true;
  EXPECT_EQ(CellsForDiscoBall(g, TileItem::Green), (std::vector<int>{g.Index(0, 0)}));
}

}  // namespace
