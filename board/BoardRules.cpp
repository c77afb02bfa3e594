#include "board/BoardRules.h"

#include <cstdint>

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
  const int first = H + 1, last = static_cast<int>(size) - H - 1;  // every inside cell lies between
  int o[8];
  for (int d = 0; d < 8; ++d) o[d] = OFFSETS[d][0] * H + OFFSETS[d][1];
  const int8_t* __restrict k = padded.data();
  uint8_t* __restrict m = sameKind.data();
  for (int i = first; i < last; ++i) {
    const int8_t v = k[i];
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
    visited[static_cast<size_t>(index)] = 1;
    const CellKinds& cell = grid.cells[static_cast<size_t>(index)];
    if (cell.item == TileItem::Empty || !cell.hasData) return;
    if (cell.areaLocked && !throughLockedAreas) return;
    if (cell.item == TileItem::GolfBall && cell.golfGoal) {
      Insert(first, index);
      return;
    }
    if (!cell.matchable || !cell.surfaceMatchable) return;
    Insert(first, index);
    const int padded = (x + 1) * (grid.height + 2) + y + 1;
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

void KindGrid::Resize(int w, int h) {
  width = w;
  height = h;
  cells.assign(static_cast<size_t>(w) * static_cast<size_t>(h), CellKinds());
}

void FindClusters(const KindGrid& grid, bool throughLockedAreas, Clusters& out) {
  const size_t count = grid.cells.size();
  out.root.assign(count, -1);
  if (out.members.size() != count) out.members.resize(count);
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
      if (!out.members[static_cast<size_t>(index)].empty()) found.push_back(index);
    }
  }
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

}  // namespace Grid::Rules
