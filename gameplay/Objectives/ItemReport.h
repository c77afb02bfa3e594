#pragma once
// Editor data of a piece visual: a quest item that collecting the piece counts for, and how many.

#include "board/Level.h"

class ItemReport {
 public:
  ItemReport() = default;

  Grid::Level::Cell::TileItem Item = Grid::Level::Cell::TileItem::RandomColor;
  int Amount = 0;
};
