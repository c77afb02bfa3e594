#pragma once
// A snapshot of a board in play: every cell's piece and surface, the entrances' generators,
// the objectives' progress and the move counters. It holds no scene object, so it stays valid
// after the pieces it describes are gone; it fits only the board and load it was taken from.

#include <cstdint>
#include <vector>

#include "board/CellData.h"
#include "board/IMemento.h"

namespace SnapshotSystem {

class PimboLevelMemento : public IMemento {
 public:
  // Columns from x = 0, and rows from y = 0 within each column.
  std::vector<CellData> Cells;
  // The raw state of each entrance's generator, in entrance order.
  std::vector<int64_t> EntriesRandom;
  // Progress of each objective, in list order.
  std::vector<int> ObjectivesProgress;
  int MovesMade = 0;
  int MoveIndex = 0;
};

}  // namespace SnapshotSystem
