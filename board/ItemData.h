#pragma once
// What a level snapshot keeps of one piece: its kind, move stamp, life points and the text its
// visual gives of its own state.

#include <optional>
#include <string>

#include "board/Level.h"

class IItemDataStateManipulator;

namespace Grid {
class Item;
}

namespace SnapshotSystem {

struct ItemData {
  Grid::Level::Cell::TileItem Item = Grid::Level::Cell::TileItem::Empty;
  int MoveIndex = 0;
  int PVs = 0;
  // None when the visual keeps nothing.
  std::optional<std::string> State;

  ItemData() = default;
  // `manipulator` may be none (a piece without visual).
  ItemData(const Grid::Item& item, IItemDataStateManipulator* manipulator);
};

}  // namespace SnapshotSystem
