#include "board/BoardRules.h"

#include "frame/ExtensionMethods.h"

namespace Grid::Rules {

namespace {

constexpr int MIN_KEPT_GROUP = 3;

struct Pass {
  const KindGrid& grid;
  bool throughLockedAreas;
  Clusters& out;
  std::vector<char> visited;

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
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const int nx = x + dx, ny = y + dy;
        if (!grid.Contains(nx, ny)) continue;
        const int n = grid.Index(nx, ny);
        if (visited[static_cast<size_t>(n)] || grid.cells[static_cast<size_t>(n)].item != cell.item) continue;
        Visit(nx, ny, first);
      }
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
  Pass pass{grid, throughLockedAreas, out, std::vector<char>(count, 0)};
  std::vector<int> found;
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
