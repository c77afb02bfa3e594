// The board's destruction chain: hits on cells and the pieces they destroy, transform or wound.
#include "board/LevelView.h"
#include "engine/Log.h"

namespace Grid {

void LevelView::HitCellItem(CellView* /*cell*/, float /*minCollapseDelay*/, bool /*applySideMatchEffects*/,
                            int /*matchId*/, int /*powerUpId*/, std::optional<Grid::Level::Cell::TileColor> /*matchColor*/,
                            bool /*skipSurface*/) {
  static bool said = false;
  if (said) return;
  said = true;
  engine::Log::Info("Hits on cells are not built yet: the cell keeps its piece");
}

}  // namespace Grid
