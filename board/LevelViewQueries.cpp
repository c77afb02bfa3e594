// Board-wide effects that other components ask of the board.
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"

namespace Grid {

void LevelView::DestroyAllCellItems(const std::function<bool(Item*)>& predicate) {
  if (!_scene._cells || !predicate) return;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell) continue;
      Item* item = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem;
      if (!item || !predicate(item)) continue;
      item->SetLifePoints(0);
      HitCellItem(cell, 0.f, false, 0, NextMatchId(), std::nullopt, true);
    }
  }
}

}  // namespace Grid
