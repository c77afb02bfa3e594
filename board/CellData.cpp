#include "board/CellData.h"

#include "board/CellView.h"
#include "board/Item.h"

namespace SnapshotSystem {

CellData::CellData(const Grid::CellView& c)
    : Position(c.Cell ? c.Cell->Position : engine::Vector2Int(0, 0)),
      SurfaceData(c.GetSurfaceGPE()),
      AlternanceState(c.LookAlternanceState()) {
  Grid::Item* piece = c.CurrentItem;
  // A piece still moving in belongs to this cell once it lands; a doomed one is already gone.
  if (!piece && c.ReservedByItem && !c.ReservedByItem->ScheduledForDestruction()) piece = c.ReservedByItem;
  if (!piece) return;
  if (!piece->TopMostCell || piece->TopMostCell == &c) {
    ItemData = SnapshotSystem::ItemData(*piece, piece->GetItemVisual());
  } else {
    JoinedToTopMostCell = true;
  }
}

}  // namespace SnapshotSystem
