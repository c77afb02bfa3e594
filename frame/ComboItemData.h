#pragma once
// One power-up pair of GameManager's combination table; the pair is unordered.

#include "board/Level.h"
#include "engine/GameObject.h"

namespace Grid {

struct ComboItemData {
  Level::Cell::TileItem A = Level::Cell::TileItem::RandomColor;
  Level::Cell::TileItem B = Level::Cell::TileItem::RandomColor;
  // The visual fired when a power-up of one kind is merged with one of the other.
  engine::Ref<engine::GameObject> ComboTemplate;
};

}  // namespace Grid
