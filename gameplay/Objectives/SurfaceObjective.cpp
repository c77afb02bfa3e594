/*
 * Builds surface objectives and puts them into words, using the surface's name as the name of the
 * kind.
 */
#include "gameplay/Objectives/SurfaceObjective.h"

#include "engine/Format.h"

namespace Objectives {

// Target 0 and surface None, to be filled in afterwards.
SurfaceObjective::SurfaceObjective() : Objective(0) {}

SurfaceObjective::SurfaceObjective(int target, Grid::Level::Cell::SurfaceGPE surface)
    : Objective(target), Surface(surface) {}

std::string SurfaceObjective::Name() const { return Grid::ToString(Surface); }

// Shows the full target, not the amount left.
std::string SurfaceObjective::ToString() const { return engine::Format("{0} {1}", Name(), Target); }

}  // namespace Objectives
