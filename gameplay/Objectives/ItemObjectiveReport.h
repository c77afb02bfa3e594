#pragma once

#include "board/Level.h"
#include "gameplay/Objectives/ObjectiveReport.h"

namespace Objectives {

// Pieces of one kind destroyed or collected.
class ItemObjectiveReport : public ObjectiveReport {
 public:
  ItemObjectiveReport(int value, Grid::Level::Cell::TileItem item) : ObjectiveReport(value), Item(item) {}

  Grid::Level::Cell::TileItem Item;
};

}  // namespace Objectives
