/*
 * Builds the objective and its texts; a target of 5 gives the item's name, a space and 5.
 */
#include "gameplay/Objectives/ItemObjective.h"

#include "engine/Format.h"

namespace Objectives {

ItemObjective::ItemObjective() : Objective(0) {}

ItemObjective::ItemObjective(int target, Grid::Level::Cell::TileItem item) : Objective(target), Item(item) {}

std::string ItemObjective::Name() const { return Grid::ToString(Item); }

std::string ItemObjective::ToString() const { return engine::Format("{0} {1}", Name(), Target); }

}  // namespace Objectives
