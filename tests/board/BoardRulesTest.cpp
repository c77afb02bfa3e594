#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardRules.h"

namespace {

using namespace Grid::Rules;

// Rows of one letter per cell: a..f the six colours, B a bomb, G a golf ball, L a locked
// purple, '.' no piece.
KindGrid Grid(const std::vector<std::string>& rows) {
  KindGrid g;
  g.Resize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      CellKinds& k = g.At(x, y);
      const char ch = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (ch == '.') continue;
      k.hasData = true;
      if (ch >= 'a' && ch <= 'f') {
        k.item = static_cast<TileItem>(ch - 'a' + 1);
        k.matchable = true;
      } else if (ch == 'L') {
        k.item = TileItem::Purple;
        k.matchable = true;
        k.areaLocked = true;
      } else if (ch == 'B') {
        k.item = TileItem::BombPU;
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

}  // namespace
