#pragma once
// What a level snapshot keeps of one cell: the piece anchored on it, its surface and its drop
// alternance. A larger piece is kept once, on its anchor; the cells it also covers say so.

#include <optional>

#include "board/ItemData.h"
#include "board/Level.h"
#include "engine/Math.h"

namespace Grid {
class CellView;
}

namespace SnapshotSystem {

struct CellData {
  engine::Vector2Int Position{0, 0};
  std::optional<SnapshotSystem::ItemData> ItemData;
  Grid::Level::Cell::SurfaceGPE SurfaceData = Grid::Level::Cell::SurfaceGPE::None;
  bool AlternanceState = false;
  bool JoinedToTopMostCell = false;

  CellData() = default;
  explicit CellData(const Grid::CellView& c);
};

}  // namespace SnapshotSystem
