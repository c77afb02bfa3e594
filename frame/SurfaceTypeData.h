#pragma once
// The record of one surface kind in GameManager's surface table.

#include <string>

#include "board/Level.h"
#include "engine/GameObject.h"
#include "engine/draw/Sprite.h"
#include "frame/DestroyMode.h"

namespace Grid {

struct SurfaceTypeData {
  std::string Name;
  engine::Sprite* Image = nullptr;
  engine::Sprite* Front = nullptr;
  engine::Ref<engine::GameObject> FXOnDestroy;
  engine::Ref<engine::GameObject> SurfaceOverride;
  engine::Ref<engine::GameObject> SurfaceFrontOverride;
  // Under the piece: the piece can be touched and linked. A covering surface blocks both.
  bool Under = true;
  bool SlideableOn = true;
  bool CollapseOn = true;
  bool MatchableOn = true;
  Grid::DestroyMode DestroyMode = Grid::DestroyMode::All;
  Level::Cell::SurfaceGPE DestroyInto = Level::Cell::SurfaceGPE::None;
  bool ShowInPalette = true;

  // A path's hit has no power-up id (0); a power-up's hit has one above 0.
  bool DestroyableBy(int /*matchId*/, int powerUpId) const {
    switch (DestroyMode) {
      case Grid::DestroyMode::All: return true;
      case Grid::DestroyMode::PowerUpsOnly: return powerUpId > 0;
      case Grid::DestroyMode::Undestructible: return false;
    }
    return false;
  }
};

}  // namespace Grid
