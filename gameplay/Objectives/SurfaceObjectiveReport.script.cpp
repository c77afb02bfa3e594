// SurfaceObjectiveReport as scripts see it.
#include "gameplay/Objectives/SurfaceObjectiveReport.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SurfaceObjectiveReport) {
  using Objectives::SurfaceObjectiveReport;
  // Value comes with the base registration, so only the surface is added. An objective accepts the
  // report when this surface equals its own.
  ZibScript::TypeBuilder<SurfaceObjectiveReport>("Objectives.SurfaceObjectiveReport")
      .Base<Objectives::ObjectiveReport>()
      .Field("Surface", &SurfaceObjectiveReport::Surface)
      .Constructor<int, Grid::Level::Cell::SurfaceGPE>();
}
