#pragma once
// A quest's goal: collect Amount pieces of one kind.

#include "board/Level.h"

namespace Quests {

struct Objective {
  Grid::Level::Cell::TileItem Item = Grid::Level::Cell::TileItem::RandomColor;
  int Amount = 0;

  Objective() = default;
  Objective(Grid::Level::Cell::TileItem item, int amount) : Item(item), Amount(amount) {}
};

}  // namespace Quests
