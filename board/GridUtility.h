#pragma once
// Offsets of the pipe and drop directions, on the grid (y down) and in the world (y up).

#include "board/Level.h"
#include "engine/Math.h"

namespace Grid {

class GridUtility {
 public:
  // Up, Right, Down, Left only; any other value, the diagonals included, gives (0, 0).
  static engine::Vector2Int ToVector2Int(Level::Cell::PipeType dir);
  // Straight and diagonal directions; any other value gives None.
  static Level::Cell::PipeType Opposite(Level::Cell::PipeType dir);
  // Straight and diagonal directions; any other value gives (0, 0, 0).
  static engine::Vector3 ToVector3(Level::Cell::PipeType dir);
};

}  // namespace Grid
