// The level simulator's entry points.
#include "board/LevelView.h"
#include "engine/Log.h"

namespace Grid {

void LevelView::SimulateLevel(int /*speedMode*/, int /*games*/) {
  engine::Log::Warning("The level simulator is not available in this build");
}

void LevelView::SimulateBatch(int /*batchStartIndex*/, int /*batchEndIndex*/, int /*games*/) {
  engine::Log::Warning("The level simulator is not available in this build");
}

}  // namespace Grid
