/*
 * Works out groups, hints, path steps and power-up reach from a grid that these rules only read.
 * FindClusters copies the kinds into a padded array, marks equal neighbours as bits, then walks
 * those bits depth first to fill a Clusters. FindBestHint reads that result, so both must be given
 * the same grid. The path and power-up functions need no clusters. Cell indices run down each
 * column, so x is index / height and y is index % height.
 */
#include "board/BoardRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/ExtensionMethods.h"

namespace Grid::Rules {

namespace {

constexpr int MIN_KEPT_GROUP = 3;

// The eight neighbours by column then row offset: the order the board has always visited them in.
constexpr int OFFSETS[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Per cell, one bit per neighbour of the same kind, in a copy of the kinds padded with one
// border cell on each side (column-major, padded height H): compares over contiguous bytes
// without a branch per neighbour, which on a board of mixed colours were the pass's main cost.
constexpr int8_t PAD = -2;  // no kind

void MarkSameKind(const KindGrid& grid, std::vector<int8_t>& padded, std::vector<uint8_t>& sameKind) {
  const int H = grid.height + 2;
  const size_t size = static_cast<size_t>(grid.width + 2) * static_cast<size_t>(H);
  padded.assign(size, PAD);
  for (int x = 0; x < grid.width; ++x)
    for (int y = 0; y < grid.height; ++y)
      padded[static_cast<size_t>((x + 1) * H + y + 1)] = static_cast<int8_t>(grid.At(x, y).item);
  sameKind.assign(size, 0);
  // For a 2 by 3 grid the size is 20, first is 6 and last is 14, just past cell (1, 2) at 13.
  // These bounds also keep every neighbour read inside the array. Border cells between two columns
  // get marks too, but Visit reads marks of board cells only.
  const int first = H + 1, last = static_cast<int>(size) - H - 1;  // every inside cell lies between
  int o[8];
  // Turns a column and row step into one index step: (-1, 0) becomes -H and (0, 1) becomes 1.
  for (int d = 0; d < 8; ++d) o[d] = OFFSETS[d][0] * H + OFFSETS[d][1];
  const int8_t* __restrict k = padded.data();
  uint8_t* __restrict m = sameKind.data();
  for (int i = first; i < last; ++i) {
    const int8_t v = k[i];
    // Bit d must stand for OFFSETS[d], because Visit turns the bit number back into a step. A
    // border cell matches no kind, so a board cell has no bit pointing off the board.
    m[i] = static_cast<uint8_t>((k[i + o[0]] == v) | (k[i + o[1]] == v) << 1 | (k[i + o[2]] == v) << 2 |
                                (k[i + o[3]] == v) << 3 | (k[i + o[4]] == v) << 4 | (k[i + o[5]] == v) << 5 |
                                (k[i + o[6]] == v) << 6 | (k[i + o[7]] == v) << 7);
  }
}

struct Pass {
  const KindGrid& grid;
  bool throughLockedAreas;
  Clusters& out;
  std::vector<char>& visited;

  // Depth first, as the board always has: neighbours by column then row offset.
  void Visit(int x, int y, int first) {
    if (!grid.Contains(x, y)) return;
    const int index = grid.Index(x, y);
    if (visited[static_cast<size_t>(index)]) return;
    // Marked before the tests below, so a cell that fails them is not examined again in this pass.
    visited[static_cast<size_t>(index)] = 1;
    const CellKinds& cell = grid.cells[static_cast<size_t>(index)];
    if (cell.item == TileItem::Empty || !cell.hasData) return;
    if (cell.areaLocked && !throughLockedAreas) return;
    // Tested before the matchable flags, so a ball on a goal counts even when it cannot be
    // matched. Returning here means it does not pull in its own neighbours.
    if (cell.item == TileItem::GolfBall && cell.golfGoal) {
      Insert(first, index);
      return;
    }
    if (!cell.matchable || !cell.surfaceMatchable) return;
    Insert(first, index);
    // The marks use the padded layout, so the plain grid index would read another cell's bits.
    const int padded = (x + 1) * (grid.height + 2) + y + 1;
    // Takes the lowest set bit, then clears it, which keeps the order of OFFSETS. A mask of 18 has
    // bits 1 and 4, so (-1, 0) is visited before (0, 1).
    for (unsigned same = out.sameKind[static_cast<size_t>(padded)]; same; same &= same - 1) {
      const int d = __builtin_ctz(same);
      const int nx = x + OFFSETS[d][0], ny = y + OFFSETS[d][1];
      if (!visited[static_cast<size_t>(grid.Index(nx, ny))]) Visit(nx, ny, first);
    }
  }

  void Insert(int first, int index) {
    out.root[static_cast<size_t>(index)] = first;
    out.members[static_cast<size_t>(first)].push_back(index);
  }
};

}  // namespace

bool KindGrid::operator==(const KindGrid& other) const {
  // Comparing bytes is valid because CellKinds has no padding, which the header asserts. The empty
  // test keeps memcmp from being handed null pointers.
  return width == other.width && height == other.height && cells.size() == other.cells.size() &&
         (cells.empty() || std::memcmp(cells.data(), other.cells.data(), cells.size() * sizeof(CellKinds)) == 0);
}

void KindGrid::Resize(int w, int h) {
  width = w;
  height = h;
  // Every cell goes back to its defaults, even when the size stays the same.
  cells.assign(static_cast<size_t>(w) * static_cast<size_t>(h), CellKinds());
}

void FindClusters(const KindGrid& grid, bool throughLockedAreas, Clusters& out) {
  const size_t count = grid.cells.size();
  out.root.assign(count, -1);
  if (out.members.size() != count) out.members.resize(count);
  // Clearing the inner lists one by one keeps their storage for the next pass.
  for (auto& m : out.members) m.clear();
  out.roots.clear();
  out.golfRoots.clear();
  out.visited.assign(count, 0);
  MarkSameKind(grid, out.paddedKinds, out.sameKind);
  out.found.clear();
  std::vector<int>& found = out.found;
  Pass pass{grid, throughLockedAreas, out, out.visited};
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      const int index = grid.Index(x, y);
      if (pass.visited[static_cast<size_t>(index)]) continue;
      pass.Visit(x, y, index);
      // The list is filled only if the starting cell itself was accepted, and that cell is then
      // its first member and root.
      if (!out.members[static_cast<size_t>(index)].empty()) found.push_back(index);
    }
  }
  // Sizes are final only once the whole board is walked, so small groups are dissolved here. A
  // group of 2 gets its roots set back to -1 and its list emptied, so SizeAt gives 0 for both
  // cells.
  for (int r : found) {
    std::vector<int>& members = out.members[static_cast<size_t>(r)];
    if (grid.cells[static_cast<size_t>(r)].item == TileItem::GolfBall) {
      out.golfRoots.push_back(r);
      out.roots.push_back(r);
    } else if (static_cast<int>(members.size()) < MIN_KEPT_GROUP) {
      for (int m : members) out.root[static_cast<size_t>(m)] = -1;
      members.clear();
    } else {
      out.roots.push_back(r);
    }
  }
}

std::optional<HintChoice> FindBestHint(const KindGrid& grid, const Clusters& clusters) {
  std::optional<HintChoice> best;
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      const int index = grid.Index(x, y);
      // Only a root carries its group's size.
      if (clusters.root[static_cast<size_t>(index)] != index) continue;
      const int size = static_cast<int>(clusters.members[static_cast<size_t>(index)].size());
      // Golf groups can be kept with fewer than 3 members, so the size is tested again here. The
      // strict comparison leaves the first of two equal groups in place.
      if (size > 2 && (!best || best->score < size)) best = HintChoice{index, size};
    }
  }
  if (best) return best;
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      const CellKinds& cell = grid.At(x, y);
      if (!ExtensionMethods::IsPowerUp(cell.item) || cell.hasAboveSurface || cell.areaLocked) continue;
      return HintChoice{grid.Index(x, y), 1};
    }
  }
  return std::nullopt;
}

// ---- the player's path ----

bool AreCellsNeighbours(engine::Vector2Int a, engine::Vector2Int b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

namespace {

bool Touchable(const CellKinds& cell) {
  return cell.underOrNoSurface && cell.inside && cell.item != TileItem::Empty && cell.hasData && cell.movable &&
         !cell.areaLocked;
}

}  // namespace

bool CanStartPath(const CellKinds& cell) {
  const int kind = static_cast<int>(cell.item);
  // The range relies on the numeric order of TileItem: moving a kind across 1 or 11 changes what
  // can start a path.
  return Touchable(cell) && kind >= 1 && kind <= 11;
}

bool CanExtendPath(const CellKinds& cell, TileItem current) {
  return Touchable(cell) && !cell.protectedPiece && cell.item == current;
}

PathStep NextPathStep(const std::vector<int>& path, int target) {
  if (std::find(path.begin(), path.end(), target) == path.end()) return PathStep::Add;
  // With path 5, 6, 7, target 6 steps back, 5 and 7 are ignored and 8 is added. The size test
  // comes first because size() - 2 would wrap around on a shorter path.
  if (path.size() >= 2 && path[path.size() - 2] == target) return PathStep::StepBack;
  return PathStep::Ignore;
}

// ---- power-ups ----

std::vector<PatternHit> RectanglePattern(int width, int height, engine::Vector2Int at, engine::Vector2Int min,
                                         engine::Vector2Int max, float minDelay, float delayPerUnit) {
  std::vector<PatternHit> hits;
  for (int dx = min.x; dx <= max.x; ++dx) {
    for (int dy = min.y; dy <= max.y; ++dy) {
      const int x = at.x + dx, y = at.y + dy;
      if (x < 0 || y < 0 || x >= width || y >= height || (dx == 0 && dy == 0)) continue;
      // The distance is a straight line: offset (3, 4) is 5 units, so a minimum of 0.1 and 0.02
      // per unit give a delay of 0.2.
      hits.push_back({engine::Vector2Int(x, y), minDelay + std::sqrt(static_cast<float>(dx * dx + dy * dy)) * delayPerUnit});
    }
  }
  return hits;
}

TileItem CombinedKind(TileItem tapped, TileItem neighbour) {
  // Must precede the next test, which would also accept a pair of disco balls.
  if (tapped == TileItem::DiscoBallPU && neighbour == TileItem::DiscoBallPU) return TileItem::BombPU;
  if (tapped == TileItem::DiscoBallPU || neighbour == TileItem::DiscoBallPU) return TileItem::DiscoBallPU;
  return tapped;
}

std::vector<int> ConnectedPowerUps(const KindGrid& grid, int start) {
  std::vector<int> found;
  std::vector<char> seen(grid.cells.size(), 0);
  // Depth first, each cell's neighbours in the order below, above, left, right.
  std::function<void(int, int, bool)> walk = [&](int x, int y, bool first) {
    if (!first) {
      if (!grid.Contains(x, y)) return;
      const int index = grid.Index(x, y);
      if (seen[static_cast<size_t>(index)] || !ExtensionMethods::IsPowerUp(grid.At(x, y).item)) return;
      // Marking a cell as it is listed ends the recursion on loops of power-ups and prevents
      // duplicates.
      seen[static_cast<size_t>(index)] = 1;
      found.push_back(index);
    }
    for (const auto& d : ORTHOGONAL) walk(x + d[0], y + d[1], false);
  };
  // This guard also covers an empty grid, where the division by height below would be by zero.
  if (start < 0 || start >= static_cast<int>(grid.cells.size())) return found;
  seen[static_cast<size_t>(start)] = 1;
  walk(start / grid.height, start % grid.height, true);
  return found;
}

int BestNeighbourPowerUp(const KindGrid& grid, engine::Vector2Int at, TileItem tapped,
                         const std::function<int(TileItem, TileItem)>& comboIndex, int& entry) {
  int best = -1;
  entry = -1;
  for (const auto& d : ORTHOGONAL) {
    const int x = at.x + d[0], y = at.y + d[1];
    if (!grid.Contains(x, y)) continue;
    const CellKinds& c = grid.At(x, y);
    if (!c.surfaceMatchable || c.protectedPiece || !ExtensionMethods::IsPowerUp(c.item)) continue;
    const int e = comboIndex(tapped, c.item);
    // An entry of -1 means no candidate yet. Later ones must have a strictly lower index: entries
    // 4, 2, 2 settle on the second neighbour.
    if (e < 0 || (entry >= 0 && e >= entry)) continue;
    entry = e;
    best = grid.Index(x, y);
  }
  return best;
}

std::optional<TileItem> ColorWithMostItems(const KindGrid& grid) {
  // Counts in the order each colour is first met, so a tie goes to the first met.
  std::vector<std::pair<TileItem, int>> counts;
  for (const CellKinds& c : grid.cells) {
    if (!ExtensionMethods::IsNonRandomColor(c.item)) continue;
    // A linear search is enough, as the list holds one entry per colour met.
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == c.item; });
    if (it == counts.end())
      counts.emplace_back(c.item, 1);
    else
      ++it->second;
  }
  std::optional<TileItem> best;
  int bestCount = 0;
  for (const auto& [kind, count] : counts) {
    if (count > bestCount) {
      bestCount = count;
      best = kind;
    }
  }
  return best;
}

std::vector<int> CellsForDiscoBall(const KindGrid& grid, TileItem color) {
  std::vector<int> cells;
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      const CellKinds& c = grid.At(x, y);
      if (c.hasAboveSurface || c.areaLocked) continue;
      // A reserved piece counts only while the cell is empty; a cell still holding another colour
      // is not taken for what is due to arrive.
      if (c.item == color || (c.item == TileItem::Empty && c.reservedItem == color && !c.reservedProtected))
        cells.push_back(grid.Index(x, y));
    }
  }
  return cells;
}

}  // namespace Grid::Rules
