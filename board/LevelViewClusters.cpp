// The match clusters: the rule lives in BoardRules; here the board takes its snapshot and
// writes the answer back onto its cells as the chains the rest of the board walks.
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"

namespace Grid {

const Rules::KindGrid& LevelView::SnapshotKinds() {
  Rules::KindGrid& kinds = _clusters.kinds;
  const int width = _scene._cells ? _scene._cells->width : 0;
  const int height = _scene._cells ? _scene._cells->height : 0;
  if (kinds.width != width || kinds.height != height) kinds.Resize(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      Rules::CellKinds& k = kinds.At(x, y);
      k = Rules::CellKinds();
      const CellView* cell = GetCellView(x, y);
      if (!cell) continue;
      if (const Item* piece = cell->CurrentItem) {
        k.item = piece->GetTileItem();
        k.hasData = piece->Data() != nullptr;
        k.matchable = piece->Data() && piece->Data()->Matchable;
      }
      k.surfaceMatchable = !cell->CurrentSurface || cell->CurrentSurface->MatchableOn;
      k.areaLocked = cell->AreaLocked();
      k.golfGoal = cell->GolfGoal;
      k.hasAboveSurface = cell->HasAboveSurface();
    }
  }
  return kinds;
}

void LevelView::UpdateMatchingClusters(bool throughLockedAreas) {
  if (!_scene._cells) return;
  _flow._golfClusters.clear();
  const Rules::KindGrid& kinds = SnapshotKinds();
  Rules::FindClusters(kinds, throughLockedAreas, _clusters.clusters);
  const int height = _scene._cells->height;
  for (auto& cell : _scene._cells->cells) {
    if (CellView* c = cell.Get()) {
      c->Visited = true;
      c->ResetCluster(false);
    }
  }
  auto at = [this, height](int index) { return GetCellView(index / height, index % height); };
  for (int r : _clusters.clusters.roots) {
    CellView* root = at(r);
    if (!root) continue;
    for (int m : _clusters.clusters.members[static_cast<size_t>(r)])
      if (CellView* member = at(m)) root->InsertInCluster(member);
  }
  for (int r : _clusters.clusters.golfRoots)
    if (CellView* root = at(r)) _flow._golfClusters.emplace_back(root);
}

}  // namespace Grid
