// The icons of the objectives come from the game's data tables.

#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/SurfaceObjective.h"

namespace Objectives {

engine::Sprite* ItemObjective::GetSprite() const {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GetItemData(Item).Image : nullptr;
}

engine::Sprite* SurfaceObjective::GetSprite() const {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GetSurfaceData(Surface).Image : nullptr;
}

}  // namespace Objectives
