#pragma once
// The board's rules that read only cell and piece kinds, as plain functions over a snapshot of
// the cells: no scene, no pieces, no timing. The board takes the snapshot, asks, and writes the
// answer back onto its cells; tests build snapshots by hand.

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "board/Level.h"
#include "engine/Math.h"

namespace Grid::Rules {

using TileItem = Level::Cell::TileItem;

// What the rules need to know about one cell.
// The two kinds first and a spare flag last, so that the record has no padding and two
// snapshots compare as bytes.
struct CellKinds {
  // Empty when the cell holds no piece.
  TileItem item = TileItem::Empty;
  // The piece on its way into the cell, when there is one.
  TileItem reservedItem = TileItem::Empty;
  // The piece's kind has a record in the item table.
  bool hasData = false;
  bool matchable = false;
  // The cell's surface lets the piece be matched.
  bool surfaceMatchable = true;
  bool areaLocked = false;
  bool golfGoal = false;
  bool hasAboveSurface = false;
  bool inside = false;
  // No surface, or one lying under the piece: the piece can be touched.
  bool underOrNoSurface = true;
  bool movable = false;
  bool protectedPiece = false;
  bool reservedProtected = false;
  bool spare = false;

  bool operator==(const CellKinds&) const = default;
};
static_assert(std::has_unique_object_representations_v<CellKinds>, "snapshots are compared as bytes");

// Column-major, like the level's cells.
struct KindGrid {
  int width = 0;
  int height = 0;
  std::vector<CellKinds> cells;

  void Resize(int w, int h);
  bool operator==(const KindGrid& other) const;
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

// ---- the player's path ----

// Columns and rows differ by at most one; the same cell passes too.
bool AreCellsNeighbours(engine::Vector2Int a, engine::Vector2Int b);
// A press on this cell starts a path: a movable colour piece or power-up that can be touched.
bool CanStartPath(const CellKinds& cell);
// The finger may take this cell into a path of `current`.
bool CanExtendPath(const CellKinds& cell, TileItem current);

enum class PathStep { Add, StepBack, Ignore };
// What moving onto `target` (a qualifying neighbour of the path's last cell) does to the path:
// the second-to-last cell steps back, any other cell of the path is ignored, a new one is added.
PathStep NextPathStep(const std::vector<int>& path, int target);

// ---- power-ups ----

struct PatternHit {
  engine::Vector2Int cell;
  float delay = 0.f;
};

// The cells of a rectangle of offsets around `at` on a board of the given size, column offsets
// first, each hit after a delay growing with its distance; `at` itself and cells off the board
// are left out.
std::vector<PatternHit> RectanglePattern(int width, int height, engine::Vector2Int at, engine::Vector2Int min,
                                         engine::Vector2Int max, float minDelay, float delayPerUnit);

// The kind a tapped power-up fires as once merged with `neighbour`: two disco balls make a bomb,
// a disco ball with anything stays a disco ball, any other pair keeps the tapped kind.
TileItem CombinedKind(TileItem tapped, TileItem neighbour);

// The orthogonal neighbours in the order every power-up rule visits them: below, above, left, right.
inline constexpr int ORTHOGONAL[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Every cell holding a power-up reachable from `start` through orthogonal steps over cells
// holding power-ups, in walk order; `start` itself is not tested nor listed.
std::vector<int> ConnectedPowerUps(const KindGrid& grid, int start);

// The neighbour a power-up of kind `tapped` on `at` combines with: the counted candidate whose
// entry comes first in the combination table (`comboIndex` gives it, -1 for none), the first
// candidate in neighbour order on a tie. -1 when none counts; `entry` gets the table index.
int BestNeighbourPowerUp(const KindGrid& grid, engine::Vector2Int at, TileItem tapped,
                         const std::function<int(TileItem, TileItem)>& comboIndex, int& entry);

// The colour with the most pieces on the board, the one met first in column order on a tie;
// none when the board holds no colour piece.
std::optional<TileItem> ColorWithMostItems(const KindGrid& grid);

// Cells a disco ball of that colour reaches: not under a covering surface nor locked, holding a
// piece of the colour or expecting an unprotected one.
std::vector<int> CellsForDiscoBall(const KindGrid& grid, TileItem color);

}  // namespace Grid::Rules
