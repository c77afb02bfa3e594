// The icons of the objectives come from the game's data tables.

#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/SurfaceObjective.h"

namespace Objectives {

std::shared_ptr<engine::Sprite> ItemObjective::GetSprite() const { return nullptr; }

std::shared_ptr<engine::Sprite> SurfaceObjective::GetSprite() const { return nullptr; }

}  // namespace Objectives
