/*
 * Copies one piece's values into a snapshot record; with no manipulator, State stays none instead
 * of calling through null.
 */
#include "board/ItemData.h"

#include "board/Item.h"
#include "gameplay/IItemDataStateManipulator.h"

namespace SnapshotSystem {

ItemData::ItemData(const Grid::Item& item, IItemDataStateManipulator* manipulator)
    : Item(item.GetTileItem()),
      MoveIndex(item.MoveIndex),
      PVs(item.Lifepoints()),
      State(manipulator ? manipulator->GetState() : std::nullopt) {}

}  // namespace SnapshotSystem
