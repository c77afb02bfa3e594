#pragma once
// The record of one piece kind in GameManager's item table.

#include <string>

#include "board/Level.h"
#include "engine/GameObject.h"
#include "engine/draw/Sprite.h"
#include "frame/DestroyMode.h"

namespace Grid {

struct ItemTypeData {
  std::string Name;
  engine::Sprite* Image = nullptr;
  // The visual template of pieces of this kind; none means GameManager::DefaultSpriteVisualTemplate.
  engine::Ref<engine::GameObject> Template;
  bool Matchable = false;
  bool Movable = false;
  bool PassThrough = false;
  DestroyMode Destroyable = DestroyMode::All;
  // What the piece turns into when destroyed; RandomColor means it disappears.
  Level::Cell::TileItem DestroyInto = Level::Cell::TileItem::RandomColor;
  bool SingleHit = false;
  int LifePoints = 1;
  int Width = 1;
  int Height = 1;
  bool ShowInPalette = true;
  bool ShowLifePoints = true;

  ItemTypeData() = default;
  ItemTypeData(engine::Sprite* image, std::string name) : Name(std::move(name)), Image(image) {}
};

}  // namespace Grid
