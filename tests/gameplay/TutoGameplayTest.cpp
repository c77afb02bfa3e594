/*
 * Looks tutorial steps up by MoveIndex, where the first of several matches wins, and pins the
 * default values of a step and of the intro data.
 */
#include <gtest/gtest.h>

#include "gameplay/TutoGPEData.h"
#include "gameplay/TutoGameplay.h"

TEST(TutoGameplay, FirstStepOfTheMoveOrNone) {
  TutoGameplay tuto;
  tuto.Steps.resize(3);
  tuto.Steps[0].MoveIndex = 0;
  tuto.Steps[1].MoveIndex = 2;
  tuto.Steps[1].Caption = "first";
  tuto.Steps[2].MoveIndex = 2;
  tuto.Steps[2].Caption = "second";

  const TutoStep* step = nullptr;
  ASSERT_TRUE(tuto.GetTutoStep(2, step));
  EXPECT_EQ(step->Caption, "first");
  // No step has MoveIndex 1. The failed lookup must also clear step, which still points at the
  // "first" entry.
  EXPECT_FALSE(tuto.GetTutoStep(1, step));
  EXPECT_EQ(step, nullptr);

  const TutoStep defaults;
  EXPECT_EQ(defaults.MinClusterSize, -1);
  EXPECT_EQ(defaults.FocusItem, Grid::Level::Cell::TileItem::Empty);
  const TutoGPEData intro;
  EXPECT_EQ(intro.Mode, Mode::TileMask);
  EXPECT_EQ(intro.Item, Grid::Level::Cell::TileItem::Empty);
}
