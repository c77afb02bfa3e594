// Stability, the colour rolls and the flow index. The gravity pass itself comes next; until it
// exists the board never counts as settled.
#include <limits>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace Grid {

bool LevelView::Stabilize(int /*maxIterations*/) {
  if (IsBoardStable()) return true;
  engine::Log::Warning("Stabilize: the gravity pass is not built yet, the board is not settled");
  return IsBoardStable();
}

LevelView::TileItem LevelView::NextRandomColor(DeterministicRandom& rng) {
  const std::vector<TileItem>& colors = _load._level->AvailableColors;
  if (!_end._isLastMoves && _load._favoredColor >= 0 &&
      _load._favoredColor < static_cast<int>(colors.size()) && rng.Next(100) < _load._favoredColorPercent)
    return colors[static_cast<size_t>(_load._favoredColor)];
  if (colors.empty()) return TileItem::RandomColor;
  if (colors.size() == 1) return colors[0];
  return colors[static_cast<size_t>(rng.Next(0, static_cast<int>(colors.size())))];
}

void LevelView::ComputeFlow() {
  if (!_scene._cells) return;
  for (auto& cell : _scene._cells->cells)
    if (CellView* c = cell.Get()) c->FlowIndex = std::numeric_limits<int>::max();
  for (const auto& entrance : _wiring._entrances) MarkFlow(entrance.Get(), 0);
}

void LevelView::MarkFlow(CellView* cell, int flowIndex) {
  if (!cell || !cell->Cell || cell->AreaLocked() || !cell->IsInside()) return;
  if (cell->IsItemUnCollapsable() && !cell->IsItemPassThrough()) return;
  if (flowIndex >= cell->FlowIndex) return;
  cell->FlowIndex = flowIndex;
  const int x = cell->Cell->Position.x, y = cell->Cell->Position.y;
  MarkFlow(GetCellView(x, y + 1), flowIndex + 1);
  MarkFlow(GetCellView(x + 1, y + 1), flowIndex + 1);
  MarkFlow(GetCellView(x - 1, y + 1), flowIndex + 1);
  MarkFlow(GetCellView(x + 1, y), flowIndex + 1);
  MarkFlow(GetCellView(x - 1, y), flowIndex + 1);
  // A copy: the list is not changed here, but the links must outlive nothing.
  const std::vector<CellView::CellConnector> links = cell->OutBoundConnectors;
  for (const CellView::CellConnector& link : links) MarkFlow(link.To, flowIndex + 1);
}

}  // namespace Grid
