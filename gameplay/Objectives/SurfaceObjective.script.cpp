// SurfaceObjective as scripts see it.
#include "gameplay/Objectives/SurfaceObjective.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SurfaceObjective) {
  using Objectives::SurfaceObjective;
  // The base is registered as ObjectiveBase, passing over the Objective template between them. The
  // copying constructor takes over surface, target and progress, but not the completion or parent.
  ZibScript::TypeBuilder<SurfaceObjective>("Objectives.SurfaceObjective")
      .Base<Objectives::ObjectiveBase>()
      .Field("Surface", &SurfaceObjective::Surface)
      .Method("CheckReportValidity", &SurfaceObjective::CheckReportValidity)
      .Constructor<>()
      .Constructor<int, Grid::Level::Cell::SurfaceGPE>()
      .Constructor<const SurfaceObjective&>()
      .ToString(&SurfaceObjective::ToString);
}
