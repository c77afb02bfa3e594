// The player's path.
#include "board/CellView.h"
#include "board/LevelView.h"

namespace Grid {

void LevelView::AddToCurrentItemPath(CellView* cell, Item* item) {
  _path._currentItemsPath.emplace_back(engine::Ref<CellView>(cell), item);
  OnPathCountChanged.Invoke(CurrentPathCount());
}

void LevelView::RemoveLastFromCurrentItemPath() {
  if (_path._currentItemsPath.empty()) return;
  _path._currentItemsPath.pop_back();
  OnPathCountChanged.Invoke(CurrentPathCount());
}

void LevelView::ClearPath() {
  _path._currentItemsPath.clear();
  OnPathCountChanged.Invoke(0);
}

}  // namespace Grid
