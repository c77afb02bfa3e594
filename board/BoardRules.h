#pragma once
// The board's rules that read only cell and piece kinds, as plain functions over a snapshot of
// the cells: no scene, no pieces, no timing. The board takes the snapshot, asks, and writes the
// answer back onto its cells; tests build snapshots by hand.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/Level.h"

namespace Grid::Rules {

using TileItem = Level::Cell::TileItem;

// What the rules need to know about one cell.
struct CellKinds {
  // Empty when the cell holds no piece.
  TileItem item = TileItem::Empty;
  // The piece's kind has a record in the item table.
  bool hasData = false;
  bool matchable = false;
  // The cell's surface lets the piece be matched.
  bool surfaceMatchable = true;
  bool areaLocked = false;
  bool golfGoal = false;
  bool hasAboveSurface = false;
};

// Column-major, like the level's cells.
struct KindGrid {
  int width = 0;
  int height = 0;
  std::vector<CellKinds> cells;

  void Resize(int w, int h);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int Index(int x, int y) const { return x * height + y; }
  CellKinds& At(int x, int y) { return cells[static_cast<size_t>(Index(x, y))]; }
  const CellKinds& At(int x, int y) const { return cells[static_cast<size_t>(Index(x, y))]; }
};

// The 8-connected groups of one matchable kind. Members are listed in the order the board links
// them: the root first, then every later member in order of discovery.
struct Clusters {
  // Per cell, the index of its group's root, or -1.
  std::vector<int> root;
  // Per root, the order members were added (root first); empty on every other cell.
  std::vector<std::vector<int>> members;
  // Roots in the order found (kept groups only).
  std::vector<int> roots;
  // Roots whose piece is a golf ball, kept whatever their size.
  std::vector<int> golfRoots;
  // Scratch of the pass, kept so that a pass on a board of the same size allocates nothing.
  std::vector<char> visited;
  std::vector<int> found;
  std::vector<int8_t> paddedKinds;
  std::vector<uint8_t> sameKind;

  int SizeAt(int index) const {
    const int r = root[static_cast<size_t>(index)];
    return r < 0 ? 0 : static_cast<int>(members[static_cast<size_t>(r)].size());
  }
};

// Groups of 3 or more of one matchable kind; a golf ball on a goal forms a group of its own.
// Groups of 2 or fewer are dissolved. `out` keeps its storage between calls.
void FindClusters(const KindGrid& grid, bool throughLockedAreas, Clusters& out);

struct HintChoice {
  int cell = -1;  // index into the grid
  int score = 0;
};

// The ordinary hint: the largest group of 3 or more (the first in column-major order on a tie),
// else the first power-up that is neither locked nor under a covering surface.
std::optional<HintChoice> FindBestHint(const KindGrid& grid, const Clusters& clusters);

}  // namespace Grid::Rules
