#pragma once
// The introduction of a new gameplay element or surface at the start of a level.

#include <string>

#include "board/Level.h"

// How the board is shown under the caption.
enum class Mode : int { UnderGPE = 0, TileMask = 1, UnderAboveSurface = 2 };

class TutoGPEData {
 public:
  std::string LevelOfApparition;  // the level's file name
  std::string Caption;
  ::Mode Mode = ::Mode::TileMask;
  Grid::Level::Cell::SurfaceGPE Surface = Grid::Level::Cell::SurfaceGPE::None;
  Grid::Level::Cell::TileItem Item = Grid::Level::Cell::TileItem::Empty;
};
