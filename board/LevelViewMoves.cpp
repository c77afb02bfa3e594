// The value of the moves the board offers (a group to link, a power-up to tap) and the longest
// path through a group, which the tutorial hand draws and the simulator plays.
#include <algorithm>
#include <string>

#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "frame/ExtensionMethods.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/AutoGuidedPowerUp.h"
#include "gameplay/DiscoSubstitute.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ObjectiveManager.h"

namespace Grid {

namespace {

using TileColor = Level::Cell::TileColor;
using TileItem = Level::Cell::TileItem;

// One worthwhile hit.
constexpr int HIT = 100;
// A path this long is answered at once, whether or not a longer one exists.
constexpr int LONG_ENOUGH_PATH = 12;

template <class T>
bool Contains(const std::vector<T*>& set, const T* value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

// `word` in lower case; the name in any case.
bool NameHas(const engine::GameObject* object, const std::string& word) {
  if (word.empty()) return true;
  if (!object) return false;
  const std::string& name = object->name;
  // ASCII folding, as the classic locale's tolower does, without a library call per letter.
  return std::search(name.begin(), name.end(), word.begin(), word.end(), [](char a, char b) {
           const auto c = static_cast<unsigned char>(a);
           return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) == static_cast<unsigned char>(b);
         }) != name.end();
}

// The search over one group, on the group's own indices: each cell's member neighbours in the
// order the search tries them (columns -1, 0, 1 outer, rows inner). The walk is depth first and
// answers the first longest path it meets, so it keeps one record and copies the path only when
// the path beats it. Once a path reaches 12 cells it is extended through the first free
// neighbour each time until it is stuck, and that is the answer; a path through the whole group
// is the answer at once.
class LinkSearch {
 public:
  explicit LinkSearch(const std::vector<engine::Vector2Int>& positions) : _size(static_cast<int>(positions.size())) {
    const int n = _size;
    _neighbours.assign(static_cast<size_t>(n) * 8, -1);
    _counts.assign(static_cast<size_t>(n), 0);
    // Each place answers the first member standing there, as a search through the list would.
    engine::Vector2Int low(0, 0), high(-1, -1);
    for (int i = 0; i < n; ++i) {
      const engine::Vector2Int p = positions[static_cast<size_t>(i)];
      low = i == 0 ? p : engine::Vector2Int(std::min(low.x, p.x), std::min(low.y, p.y));
      high = i == 0 ? p : engine::Vector2Int(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const long long spanX = static_cast<long long>(high.x) - low.x + 3, spanY = static_cast<long long>(high.y) - low.y + 3;
    const bool byPlace = n > 0 && spanX * spanY <= 4096;
    std::vector<int> at;
    if (byPlace) {
      at.assign(static_cast<size_t>(spanX * spanY), -1);
      for (int i = n - 1; i >= 0; --i) at[Place(positions[static_cast<size_t>(i)], low, spanY)] = i;
    }
    for (int i = 0; i < n; ++i) {
      const engine::Vector2Int p = positions[static_cast<size_t>(i)];
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const engine::Vector2Int q(p.x + dx, p.y + dy);
          int found = -1;
          if (byPlace) {
            found = at[Place(q, low, spanY)];
          } else {
            for (int j = 0; j < n && found < 0; ++j)
              if (positions[static_cast<size_t>(j)] == q) found = j;
          }
          if (found >= 0) _neighbours[static_cast<size_t>(i) * 8 + _counts[static_cast<size_t>(i)]++] = found;
        }
      }
    }
    _onPath.assign(static_cast<size_t>(n), 0);
    _seen.assign(static_cast<size_t>(n), 0u);
    _queue.reserve(static_cast<size_t>(n));
    _path.reserve(static_cast<size_t>(n));
    _record.reserve(static_cast<size_t>(n));
  }

  int Size() const { return _size; }

  // The walk from `cell` after `previous` (already checked to be members, none repeated).
  std::vector<int> Run(int cell, const std::vector<int>& previous) {
    _path = previous;
    for (int p : previous) _onPath[static_cast<size_t>(p)] = 1;
    _record.clear();
    _done = false;
    // A cell already on the path: the caller's own path is then the answer.
    const bool walked = !_onPath[static_cast<size_t>(cell)];
    if (walked) Step(cell);
    std::vector<int> answer = walked ? _record : _path;
    for (int p : previous) _onPath[static_cast<size_t>(p)] = 0;
    return answer;
  }

 private:
  void Step(int cell) {
    _path.push_back(cell);
    _onPath[static_cast<size_t>(cell)] = 1;
    const size_t depth = _path.size();
    if (depth > _record.size()) _record = _path;
    const int* next = &_neighbours[static_cast<size_t>(cell) * 8];
    const int count = _counts[static_cast<size_t>(cell)];
    if (static_cast<int>(depth) >= LONG_ENOUGH_PATH) {
      int k = 0;
      while (k < count && _onPath[static_cast<size_t>(next[k])]) ++k;
      if (k < count) Step(next[k]);
      _done = true;
    } else if (static_cast<int>(depth) == _size) {
      _done = true;
    } else {
      for (int k = 0; k < count && !_done; ++k) {
        // A direction that cannot beat the record would change nothing: no path from it is
        // longer than the path so far plus the free cells it can still reach.
        if (_onPath[static_cast<size_t>(next[k])] || !Reaches(next[k], _record.size() + 1 - depth)) continue;
        Step(next[k]);
      }
    }
    _onPath[static_cast<size_t>(cell)] = 0;
    _path.pop_back();
  }

  // Whether a walk from `from` (itself off the path) can reach `wanted` cells off the path,
  // itself included. The walk stops as soon as it has.
  bool Reaches(int from, size_t wanted) {
    if (wanted <= 1) return true;
    if (++_stamp == 0) {
      std::fill(_seen.begin(), _seen.end(), 0u);
      _stamp = 1;
    }
    _queue.clear();
    _queue.push_back(from);
    _seen[static_cast<size_t>(from)] = _stamp;
    for (size_t i = 0; i < _queue.size(); ++i) {
      const int* next = &_neighbours[static_cast<size_t>(_queue[i]) * 8];
      const int count = _counts[static_cast<size_t>(_queue[i])];
      for (int k = 0; k < count; ++k) {
        const int n = next[k];
        if (_onPath[static_cast<size_t>(n)] || _seen[static_cast<size_t>(n)] == _stamp) continue;
        _seen[static_cast<size_t>(n)] = _stamp;
        _queue.push_back(n);
        if (_queue.size() >= wanted) return true;
      }
    }
    return false;
  }

  // A place within the members' box grown by one cell on every side.
  static size_t Place(engine::Vector2Int p, engine::Vector2Int low, long long spanY) {
    return static_cast<size_t>((static_cast<long long>(p.x) - low.x + 1) * spanY + (static_cast<long long>(p.y) - low.y + 1));
  }

  int _size = 0;
  // Eight slots a cell, the first `_counts` of them used.
  std::vector<int> _neighbours;
  std::vector<unsigned char> _counts;
  std::vector<unsigned> _seen;
  unsigned _stamp = 0;
  std::vector<int> _queue;
  std::vector<char> _onPath;
  std::vector<int> _path;
  // The first longest path met so far.
  std::vector<int> _record;
  bool _done = false;
};

}  // namespace

// ---- values ----

int LevelView::ComputeMoveScore(CellView* cluster) {
  ScoredCells cells;
  ScoredItems items;
  return ScoreMove(cluster, cells, items);
}

int LevelView::ScoreMove(CellView* cluster, ScoredCells& cells, ScoredItems& items) {
  if (!cluster || !cluster->CurrentItem) return 0;
  int score = 0;
  std::optional<TileColor> color;
  const TileItem kind = cluster->CurrentItem->GetTileItem();
  const int size = cluster->MatchSize();
  if (ExtensionMethods::IsNonRandomColor(kind)) {
    if (IsWantedColour(kind)) score += 10 * size;
    color = static_cast<TileColor>(kind);
  }
  if (size >= MIN_CLUSTER_SIZE) score += size * size;
  cells.clear();
  items.clear();
  for (CellView* c = cluster->FirstInCluster(); c; c = c->NextInCluster()) score += CellHitScore(color, c, cells, items);
  for (CellView* c = cluster->FirstInCluster(); c; c = c->NextInCluster()) {
    if (!c->Cell) continue;
    const engine::Vector2Int p = c->Cell->Position;
    score += CellHitScore(color, p.x - 1, p.y, cells, items);
    score += CellHitScore(color, p.x + 1, p.y, cells, items);
    score += CellHitScore(color, p.x, p.y - 1, cells, items);
    score += CellHitScore(color, p.x, p.y + 1, cells, items);
  }
  return score;
}

int LevelView::CellHitScore(std::optional<TileColor> matchColor, CellView* cell, ScoredCells& cells, ScoredItems& items) {
  if (!cell || !cell->Cell) return 0;
  return CellHitScore(matchColor, cell->Cell->Position.x, cell->Cell->Position.y, cells, items);
}

int LevelView::CellHitScore(std::optional<TileColor> matchColor, int posX, int posY, ScoredCells& cells,
                            ScoredItems& items) {
  const int index = ScoredIndex(posX, posY);
  if (index < 0) return 0;
  CellView* cell = _scene._cells->cells[static_cast<size_t>(index)].Get();
  if (!cell || cells.Has(index)) return 0;
  cells.Add(index);
  if (cell->AreaLocked()) return 0;
  const SurfaceTypeData* surface = nullptr;
  if (cell->GetSurfaceGPE() != SurfaceGPE::None) surface = cell->CurrentSurface;
  if (surface && !surface->Under) return surface->DestroyMode == DestroyMode::All || !matchColor ? HIT : 0;
  if (Item* piece = cell->CurrentItem) {
    const TileItem kind = piece->GetTileItem();
    if (!ExtensionMethods::IsColor(kind) && !ExtensionMethods::IsPowerUp(kind)) {
      if (!piece->DestroyableBy(matchColor) || Contains(items, piece)) return 0;
      if (piece->Data() && piece->Data()->SingleHit) items.push_back(piece);
      return HIT;
    }
    if (ExtensionMethods::IsPowerUp(kind) && !matchColor && !Contains(items, piece)) {
      items.push_back(piece);
      return ComputePowerUpScore(cell, piece->GetItemVisual(), &cells, &items);
    }
    if (ExtensionMethods::IsNonRandomColor(kind) && IsWantedColour(kind)) return HIT;
  }
  if (surface && surface->Under && (!matchColor || surface->DestroyMode == DestroyMode::All)) return HIT;
  return 0;
}

int LevelView::ComputePowerUpScore(CellView* cell, ScoredCells* cells, ScoredItems* items) {
  Item* piece = cell ? static_cast<Item*>(cell->CurrentItem) : nullptr;
  if (!piece || !piece->IsPowerUp()) return 0;
  ScoredCells ownCells;
  ScoredItems ownItems;
  if (!cells) cells = &ownCells;
  if (!items) items = &ownItems;
  ItemVisual* visual = piece->GetItemVisual();
  ItemVisual* combo = nullptr;
  if (CellView* neighbour = GetBestNeighbourPowerUp(cell, combo); neighbour && combo) {
    cells->Add(ScoredIndex(neighbour));
    if (neighbour->CurrentItem) items->push_back(neighbour->CurrentItem);
    visual = combo;
  }
  cells->Add(ScoredIndex(cell));
  items->push_back(piece);
  return ComputePowerUpScore(cell, visual, cells, items);
}

int LevelView::ComputePowerUpScore(CellView* cell, ItemVisual* powerUp, ScoredCells* cells, ScoredItems* items) {
  ScoredCells ownCells;
  ScoredItems ownItems;
  if (!cells) cells = &ownCells;
  if (!items) items = &ownItems;
  if (!cell) return 0;
  int sum = 0;
  if (!cells->Has(ScoredIndex(cell))) sum = CellHitScore(std::nullopt, cell, *cells, *items);
  if (!powerUp) return sum;
  std::optional<ItemVisual::DestructionPattern> own;
  const std::optional<ItemVisual::DestructionPattern>* pattern = HeldPatternOf(powerUp, cell);
  if (!pattern) {
    own = powerUp->GetDestructionPattern(cell);
    pattern = &own;
  }
  if (*pattern) {
    for (const auto& [target, delay] : **pattern)
      if (target && !cells->Has(ScoredIndex(target))) sum += CellHitScore(std::nullopt, target, *cells, *items);
  }
  if (auto* guided = dynamic_cast<AutoGuidedPowerUp*>(powerUp)) {
    if (ItemVisual* payload = guided->Payload.Get()) {
      if (CellView* target = GetRandomAutoGuidedTarget(payload)) sum += ComputePowerUpScore(target, payload, cells, items);
    } else {
      sum += 100 * guided->Multiplication;
    }
  }
  if (NameHas(powerUp->gameObject(), "disco")) {
    const TileItem colour = GetColorWithMostItems();
    const std::vector<CellView*> targets = GetCellsWithItemForDiscoBall(colour);
    const DiscoSubstitute* substitute = powerUp->gameObject()->GetComponent<DiscoSubstitute>();
    std::vector<ItemVisual*> substitutes;
    if (substitute)
      for (const auto& v : substitute->SubstituteItems)
        if (ItemVisual* s = v.Get()) substitutes.push_back(s);
    if (!substitutes.empty()) {
      for (size_t k = 0; k < targets.size(); ++k)
        sum += ComputePowerUpScore(targets[k], substitutes[k % substitutes.size()], cells, items);
      return sum;
    }
    const std::optional<TileColor> match =
        ExtensionMethods::IsNonRandomColor(colour) ? std::optional<TileColor>(static_cast<TileColor>(colour)) : std::nullopt;
    for (CellView* target : targets) {
      if (!target->Cell) continue;
      const engine::Vector2Int p = target->Cell->Position;
      sum += CellHitScore(match, target, *cells, *items);
      sum += CellHitScore(match, p.x + 1, p.y, *cells, *items);
      sum += CellHitScore(match, p.x - 1, p.y, *cells, *items);
      sum += CellHitScore(match, p.x, p.y + 1, *cells, *items);
      sum += CellHitScore(match, p.x, p.y - 1, *cells, *items);
    }
  }
  return sum;
}

bool LevelView::AskWantedColour(TileItem kind) {
  const int k = static_cast<int>(kind);
  const bool held = _moves._wantedHeld > 0 && k >= 0 && k < static_cast<int>(_moves._wantedColours.size());
  const bool wanted = (ObjectiveManager && ObjectiveManager->HasObjectiveForItem(kind)) || HasGateObjective(kind);
  if (held) _moves._wantedColours[static_cast<size_t>(k)] = wanted ? 2 : 1;
  return wanted;
}

const std::optional<LevelView::DestructionPattern>* LevelView::HeldPatternOf(ItemVisual* visual, CellView* cell) {
  if (_moves._wantedHeld == 0) return nullptr;
  const int index = ScoredIndex(cell);
  for (size_t i = 0; i < _moves._patternsUsed; ++i) {
    const MovesState::HeldPattern& held = *_moves._patterns[i];
    if (held.visual == visual && held.cell == index && (index >= 0 || !cell)) return &held.pattern;
  }
  // A cell off the board is not kept: its index says nothing of which cell it is.
  if (index < 0 && cell) return nullptr;
  if (_moves._patternsUsed == _moves._patterns.size()) _moves._patterns.push_back(std::make_unique<MovesState::HeldPattern>());
  MovesState::HeldPattern& held = *_moves._patterns[_moves._patternsUsed++];
  held.visual = visual;
  held.cell = index;
  held.pattern = visual->GetDestructionPattern(cell);
  return &held.pattern;
}

int LevelView::ScoredIndex(const CellView* cell) const {
  return cell && cell->Cell ? ScoredIndex(cell->Cell->Position.x, cell->Cell->Position.y) : -1;
}

// ---- the list of moves ----

std::vector<Hint*> LevelView::GetAllHints() {
  std::vector<Hint*> hints;
  if (!_scene._cells) return hints;
  UpdateMatchingClusters(false);
  const HeldKinds held(_clusters);
  const HeldWantedColours wanted(_moves);
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell || !cell->CurrentItem) continue;
      int score = 0;
      if (cell->IsInside() && cell->ClusterSize() > 2)
        score = ScoreMove(cell, _moves._cells, _moves._items);
      else if (cell->CurrentItem->IsPowerUp()) {
        // Fresh sets for each power-up, as when scored on its own.
        _moves._cells.clear();
        _moves._items.clear();
        score = ComputePowerUpScore(cell, &_moves._cells, &_moves._items);
      } else
        continue;
      Hint* hint = Hint::New();
      hint->Cluster = cell;
      hint->Score = score;
      hints.push_back(hint);
    }
  }
  std::sort(hints.begin(), hints.end(), [](const Hint* a, const Hint* b) { return a->Score > b->Score; });
  return hints;
}

void LevelView::ListAllMoves() {
  std::vector<Hint*> hints = GetAllHints();
  engine::Log::Info(std::to_string(hints.size()) + " possible moves");
  for (Hint* hint : hints) {
    CellView* cell = hint->Cluster;
    std::string path;
    if (cell && cell->MatchSize() > 0) {
      std::vector<CellView*> group;
      cell->ForEachClusterCell([&group](CellView* c) { group.push_back(c); });
      for (CellView* c : GetLongestLinkThroughCluster(cell, group, nullptr)) {
        if (!path.empty()) path += " -> ";
        path += "(" + c->gameObject()->name + ")";
      }
    } else if (cell) {
      path = cell->gameObject()->name;
    }
    engine::Log::Info("score: " + std::to_string(hint->Score) + ", path: " + path);
    hint->Release();
  }
}

// ---- the longest path ----

std::vector<CellView*> LevelView::GetLongestLinkThroughCluster(CellView* cluster) {
  std::vector<CellView*> group;
  if (!cluster) return group;
  cluster->ForEachClusterCell([&group](CellView* c) { group.push_back(c); });
  std::vector<engine::Vector2Int> positions;
  for (CellView* c : group) positions.push_back(c->Cell ? c->Cell->Position : engine::Vector2Int(-1000, -1000));
  LinkSearch search(positions);
  const std::vector<int> none;
  std::vector<int> longest;
  for (int start = 0; start < search.Size(); ++start) {
    std::vector<int> path = search.Run(start, none);
    if (path.size() > longest.size()) longest = std::move(path);
    // No later start can be strictly longer than the whole group.
    if (static_cast<int>(longest.size()) == search.Size()) break;
  }
  std::vector<CellView*> cells;
  for (int i : longest) cells.push_back(group[static_cast<size_t>(i)]);
  return cells;
}

std::vector<CellView*> LevelView::GetLongestLinkThroughCluster(CellView* cell, const std::vector<CellView*>& clusterCells,
                                                               const std::vector<CellView*>* previousPath) {
  std::vector<CellView*> answer = previousPath ? *previousPath : std::vector<CellView*>();
  if (!cell || !Contains(clusterCells, cell) || Contains(answer, cell)) return answer;
  // The group's distinct cells, the previous path's group cells marked as taken.
  std::vector<CellView*> group;
  for (CellView* c : clusterCells)
    if (c && c->Cell && !Contains(group, c)) group.push_back(c);
  std::vector<engine::Vector2Int> positions;
  for (CellView* c : group) positions.push_back(c->Cell->Position);
  auto localOf = [&group](const CellView* c) {
    return static_cast<int>(std::find(group.begin(), group.end(), c) - group.begin());
  };
  std::vector<int> previous;
  for (CellView* c : answer)
    if (Contains(group, c)) previous.push_back(localOf(c));
  LinkSearch search(positions);
  const std::vector<int> found = search.Run(localOf(cell), previous);
  // The previous path comes back as it was given; the search adds group cells after it.
  for (size_t i = previous.size(); i < found.size(); ++i) answer.push_back(group[static_cast<size_t>(found[i])]);
  return answer;
}

CellView* LevelView::GetBiggestMatchingCluster() const {
  CellView* best = nullptr;
  int size = 0;
  if (!_scene._cells) return nullptr;
  for (int x = 0; x < _scene._cells->width; ++x) {
    for (int y = 0; y < _scene._cells->height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (cell && cell->ClusterSize() > size) {
        size = cell->ClusterSize();
        best = cell;
      }
    }
  }
  return best;
}

}  // namespace Grid
