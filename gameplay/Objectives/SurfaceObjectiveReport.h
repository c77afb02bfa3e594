#pragma once

#include "board/Level.h"
#include "gameplay/Objectives/ObjectiveReport.h"

namespace Objectives {

// A cell lost a surface; the surface it had.
class SurfaceObjectiveReport : public ObjectiveReport {
 public:
  SurfaceObjectiveReport(int value, Grid::Level::Cell::SurfaceGPE surface) : ObjectiveReport(value), Surface(surface) {}

  Grid::Level::Cell::SurfaceGPE Surface;
};

}  // namespace Objectives
