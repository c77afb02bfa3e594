#pragma once
// Clear a number of cells of one kind of surface.

#include "board/Level.h"
#include "gameplay/Objectives/Objective.h"
#include "gameplay/Objectives/SurfaceObjectiveReport.h"

namespace Objectives {

class SurfaceObjective : public Objective<SurfaceObjectiveReport> {
 public:
  SurfaceObjective();
  SurfaceObjective(int target, Grid::Level::Cell::SurfaceGPE surface);

  Grid::Level::Cell::SurfaceGPE Surface = Grid::Level::Cell::SurfaceGPE::None;

  bool CheckReportValidity(const SurfaceObjectiveReport& report) const override { return report.Surface == Surface; }
  std::string Name() const override;
  engine::Sprite* GetSprite() const override;
  // "<surface> <target>".
  std::string ToString() const override;
};

}  // namespace Objectives
