#pragma once
// Collect a number of pieces of one kind.

#include "board/Level.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/Objective.h"

namespace Objectives {

class ItemObjective : public Objective<ItemObjectiveReport> {
 public:
  // Target 0 and RandomColor: what a level document's objective starts from.
  ItemObjective();
  ItemObjective(int target, Grid::Level::Cell::TileItem item);

  Grid::Level::Cell::TileItem Item = Grid::Level::Cell::TileItem::RandomColor;

  bool CheckReportValidity(const ItemObjectiveReport& report) const override { return report.Item == Item; }
  std::string Name() const override;
  engine::Sprite* GetSprite() const override;
  // "<kind> <target>".
  std::string ToString() const override;
  const ItemObjective* AsItemObjective() const override { return this; }
};

}  // namespace Objectives
