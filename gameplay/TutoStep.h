#pragma once
// One step of a level's gameplay tutorial: shown at a move, with a caption and cells in focus.

#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/Math.h"

class TutoStep {
 public:
  int MoveIndex = 0;
  int MinClusterSize = -1;  // -1: any path length is accepted
  std::vector<engine::Vector2Int> ConcernedCellsPositions;
  std::string Caption;
  bool ShowTutoHand = false;
  Grid::Level::Cell::TileItem FocusItem = Grid::Level::Cell::TileItem::Empty;
};
