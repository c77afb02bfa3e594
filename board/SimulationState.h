#pragma once
// One point of a simulated game: the moves the simulator may choose from there.

#include <memory>
#include <vector>

namespace Grid {

class CellView;

class SimulationState {
 public:
  // The state before the last move of the same game; kept, not read.
  std::shared_ptr<SimulationState> Parent;
  // Each the first cell of a group or the cell of a power-up to tap.
  std::vector<CellView*> SelectedMoves;
};

}  // namespace Grid
