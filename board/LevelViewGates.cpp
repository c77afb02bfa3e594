// The gates over areas of the board: made at set-up from the level's gate records, locking their
// cells until each opens, and the lookup that sends destroyed pieces to the gate of their colour.
#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/GarageDoorBlocker.h"

namespace Grid {

void LevelView::DestroyGates() {
  for (auto& gate : _load._garageDoorBlockers) {
    if (GarageDoorBlocker* g = gate.Get()) {
      // Out of sight at once; the object goes at the end of the frame.
      g->gameObject()->SetActive(false);
      engine::Destroy(g->gameObject());
    }
  }
  _load._garageDoorBlockers.clear();
}

void LevelView::InitLevelBlockers() {
  DestroyGates();
  if (!_load._level) return;
  const Grid::Level& lvl = *_load._level;
  for (int x = 0; x < lvl.Width(); ++x)
    for (int y = 0; y < lvl.Height(); ++y)
      if (CellView* cell = GetCellView(x, y)) cell->SetAreaLocked(false);
  // Row by row: the set-up order decides which gate a piece is sent to first.
  for (int y = 0; y < lvl.Height(); ++y) {
    for (int x = 0; x < lvl.Width(); ++x) {
      const auto& blocker = lvl.Cells(x, y).Blocker;
      if (!blocker || blocker->width * blocker->height <= 0) continue;
      CreateGate(*blocker, GetCellView(x, y));
      // A gate reaching past the grid locks only the cells that exist.
      for (int gx = x; gx < x + blocker->width; ++gx)
        for (int gy = y; gy < y + blocker->height; ++gy)
          if (CellView* cell = GetCellView(gx, gy)) cell->SetAreaLocked(true);
    }
  }
  ComputeFlow();
}

void LevelView::CreateGate(const Grid::Level::Cell::GateBlocker& blocker, CellView* anchor) {
  GarageDoorBlocker* gate = nullptr;
  if (GarageDoorBlocker* gateTemplate = _scene._garageDoorBlockerTemplate.Get()) {
    gate = engine::Instantiate(gateTemplate, transform());
  } else {
    gate = engine::GameObject::Create("Gate", transform())->AddComponent<GarageDoorBlocker>();
  }
  gate->gameObject()->SetActive(true);
  gate->Init(blocker, anchor);
  _load._garageDoorBlockers.emplace_back(gate);
}

bool LevelView::HasGateObjective(TileItem tileItem, GarageDoorBlocker** blocker) const {
  for (const auto& gate : _load._garageDoorBlockers) {
    GarageDoorBlocker* g = gate.Get();
    if (g && g->RemainingObjective() >= 1 && static_cast<int>(g->ObjectiveColor()) == static_cast<int>(tileItem)) {
      if (blocker) *blocker = g;
      return true;
    }
  }
  if (blocker) *blocker = nullptr;
  return false;
}

}  // namespace Grid
