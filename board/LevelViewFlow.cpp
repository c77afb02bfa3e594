// What the gravity pass and the destruction lean on: the flow index (so that sideways slides only
// lead away from the entrances), the search for a piece behind pass-through pieces, the golf balls
// and their goals, and the collapse of a destroyed piece.
#include <algorithm>
#include <limits>

#include "board/CellView.h"
#include "board/GridUtility.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/QuestManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/FlyToUIAnimations.h"

namespace Grid {

namespace {

using CellAccess = Level::Cell::CellAccess;
using PipeType = Level::Cell::PipeType;

bool IsEntrance(const CellView* cell) { return cell->Cell && HasFlag(cell->Cell->Access, CellAccess::Entrance); }

bool Contains(const std::vector<CellView*>& cells, const CellView* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

constexpr PipeType Dir(int value) { return static_cast<PipeType>(value); }

}  // namespace

// ---- flow index ----

namespace {

bool LowersFlow(const CellView* c, int index) {
  if (!c || !c->Cell || c->AreaLocked() || !c->IsInside()) return false;
  if (c->IsItemUnCollapsable() && !c->IsItemPassThrough()) return false;
  return index < c->FlowIndex;
}

}  // namespace

void LevelView::ComputeFlow() {
  if (!_scene._cells) return;
  for (auto& cell : _scene._cells->cells)
    if (CellView* c = cell.Get()) c->FlowIndex = std::numeric_limits<int>::max();
  // Every entrance at once: each cell ends at its distance from the nearest, as marking from one
  // entrance after the other gives, and is lowered once instead of once per entrance.
  std::vector<CellView*>& queue = _flow._flowQueue;
  queue.clear();
  for (const auto& entrance : _wiring._entrances) {
    CellView* cell = entrance.Get();
    if (!LowersFlow(cell, 0)) continue;
    cell->FlowIndex = 0;
    queue.push_back(cell);
  }
  SpreadFlow();
}

void LevelView::MarkFlow(CellView* cell, int flowIndex) {
  if (!LowersFlow(cell, flowIndex)) return;
  std::vector<CellView*>& queue = _flow._flowQueue;
  queue.clear();
  cell->FlowIndex = flowIndex;
  queue.push_back(cell);
  SpreadFlow();
}

void LevelView::SpreadFlow() {
  // Breadth first: each cell is lowered once, to its shortest distance from the queued cells,
  // where a depth-first walk lowered the same cells again and again on its way to the same answer.
  std::vector<CellView*>& queue = _flow._flowQueue;
  for (size_t i = 0; i < queue.size(); ++i) {
    CellView* from = queue[i];
    const int next = from->FlowIndex + 1;
    const int x = from->Cell->Position.x, y = from->Cell->Position.y;
    auto visit = [&](CellView* to) {
      if (!LowersFlow(to, next)) return;
      to->FlowIndex = next;
      queue.push_back(to);
    };
    visit(GetCellView(x, y + 1));
    visit(GetCellView(x + 1, y + 1));
    visit(GetCellView(x - 1, y + 1));
    visit(GetCellView(x + 1, y));
    visit(GetCellView(x - 1, y));
    for (const CellView::CellConnector& link : from->OutBoundConnectors) visit(link.To);
  }
}

// ---- pass-through search ----

bool LevelView::HasPathThroughConnection(CellView* cell, CellView::CellConnector& cellConnector,
                                         std::vector<CellView*>& cells) {
  cells.clear();
  cellConnector = CellView::CellConnector();
  std::vector<CellView*>& visited = _flow._cellViewsVisited;
  visited.clear();
  if (!cell || !cell->Cell) return false;
  const int f = cell->FlowIndex;
  const int x = cell->Cell->Position.x, y = cell->Cell->Position.y;
  struct Neighbour {
    int dx, dy;
    PipeType direction, outDir;
  };
  static constexpr Neighbour NEIGHBOURS[] = {
      {0, -1, PipeType::Up, PipeType::Down},  {-1, -1, Dir(9), Dir(6)},
      {1, -1, Dir(3), Dir(12)},               {-1, 0, PipeType::Left, PipeType::Right},
      {1, 0, PipeType::Right, PipeType::Left}};
  PipeType inDir = PipeType::None;
  for (const Neighbour& n : NEIGHBOURS) {
    CellView* neighbour = GetCellView(x + n.dx, y + n.dy);
    if (!neighbour || !neighbour->IsItemPassThrough()) continue;
    if (CellView* source = FindPathThroughConnection(neighbour, f, f, n.direction, inDir, visited, cells)) {
      cellConnector = CellView::CellConnector(source, inDir, cell, n.outDir, true);
      return true;
    }
  }
  for (size_t i = 0; i < cell->InBoundConnectors.size(); ++i) {
    const CellView::CellConnector link = cell->InBoundConnectors[i];
    if (!link.From || !link.From->IsItemPassThrough()) continue;
    if (CellView* source =
            FindPathThroughConnection(link.From, f, f, GridUtility::Opposite(link.InDir), inDir, visited, cells)) {
      cellConnector = CellView::CellConnector(source, inDir, cell, link.OutDir, true);
      return true;
    }
  }
  return false;
}

CellView* LevelView::FindPathThroughConnection(CellView* c, int inFlowIndex, int startFlowIndex, PipeType direction,
                                               PipeType& inDirection, std::vector<CellView*>& visited,
                                               std::vector<CellView*>& passThroughCells) {
  inDirection = PipeType::None;
  // The search only goes back towards the entrances.
  if (!c || !c->Cell || c->FlowIndex > inFlowIndex || Contains(visited, c)) return nullptr;
  const bool entrance = IsEntrance(c);
  const bool passThrough = c->IsItemPassThrough();
  if (passThrough && !entrance) {
    visited.push_back(c);
    const int x = c->Cell->Position.x, y = c->Cell->Position.y;
    const int here = c->FlowIndex;
    CellView* source = FindPathThroughConnection(GetCellView(x, y - 1), here, startFlowIndex, PipeType::Up, inDirection,
                                                 visited, passThroughCells);
    if (!source)
      source = FindPathThroughConnection(GetCellView(x - 1, y), here, startFlowIndex, PipeType::Left, inDirection,
                                         visited, passThroughCells);
    if (!source)
      source = FindPathThroughConnection(GetCellView(x + 1, y), here, startFlowIndex, PipeType::Right, inDirection,
                                         visited, passThroughCells);
    for (size_t i = 0; !source && i < c->InBoundConnectors.size(); ++i) {
      const CellView::CellConnector link = c->InBoundConnectors[i];
      source = FindPathThroughConnection(link.From, here, startFlowIndex, GridUtility::Opposite(link.InDir),
                                         inDirection, visited, passThroughCells);
    }
    if (source) passThroughCells.push_back(c);
    return source;
  }
  if (!(entrance && passThrough)) {
    const Item* piece = c->CurrentItem;
    // The source must be nearer the entrances than the cell to fill.
    if (!piece || !piece->Stable() || c->IsItemUnCollapsable() || c->FlowIndex >= startFlowIndex) return nullptr;
  }
  inDirection = GridUtility::Opposite(direction);
  passThroughCells.push_back(c);
  return c;
}

// ---- golf balls ----

void LevelView::EliminateGolfBalls() {
  // By index: destroying a ball must not leave this walk on a moved list.
  for (size_t i = 0; i < _flow._golfClusters.size(); ++i) {
    CellView* cell = _flow._golfClusters[i].Get();
    Item* piece = cell ? static_cast<Item*>(cell->CurrentItem) : nullptr;
    if (!piece) continue;
    piece->ProtectForDestruction();
    DestroyItemOnCell(piece, cell, 0);
    _gravity._passActed = true;
  }
  _flow._golfClusters.clear();
}

void LevelView::UpdateGolfTargetDependencies() {
  const int frame = engine::Time::frameCount();
  if (frame == _flow._golfBallDependencyFrame || !_scene._cells) return;
  _flow._golfBallDependencyFrame = frame;
  for (auto& ref : _scene._cells->cells)
    if (CellView* c = ref.Get()) c->GolfBallDependency = false;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* c = GetCellView(x, y);
      if (c && c->CurrentItem && c->CurrentItem->GetTileItem() == TileItem::GolfBall) MarkGolfTargetDependencies(c);
    }
  }
}

bool LevelView::MarkGolfTargetDependencies(CellView* cell) {
  _flow._golfRoute.clear();
  return MarkGolfRoute(cell);
}

bool LevelView::MarkGolfRoute(CellView* c) {
  // Off the grid (none) the ball leaves the board, as on a goal.
  if (!c || c->GolfBallDependency) return true;
  if (IsOutsideOrBlocking(c)) return false;
  if (c->GolfGoal) {
    c->GolfBallDependency = true;
    return true;
  }
  // Two cells that reach each other sideways would otherwise ask each other for ever.
  if (Contains(_flow._golfRoute, c)) return false;
  _flow._golfRoute.push_back(c);
  const int x = c->Cell->Position.x, y = c->Cell->Position.y;
  bool reached = MarkGolfRoute(GetCellAtPosition(x, y + 1));
  for (size_t i = 0; !reached && i < c->OutBoundConnectors.size(); ++i)
    reached = MarkGolfRoute(c->OutBoundConnectors[i].To);
  if (!reached && IsCellBlockedByUndestructible(GetCellAtPosition(x, y + 1))) {
    reached = MarkGolfRoute(GetCellAtPosition(x + 1, y + 1)) || MarkGolfRoute(GetCellAtPosition(x - 1, y + 1));
    if (!reached && IsCellBlockedByUndestructible(GetCellAtPosition(x + 1, y + 1)))
      reached = MarkGolfRoute(GetCellAtPosition(x + 1, y));
    if (!reached && IsCellBlockedByUndestructible(GetCellAtPosition(x - 1, y + 1)))
      reached = MarkGolfRoute(GetCellAtPosition(x - 1, y));
  }
  _flow._golfRoute.pop_back();
  if (reached) c->GolfBallDependency = true;
  return reached;
}

bool LevelView::IsCellBlockedByUndestructible(const CellView* cell) const {
  const Item* piece = cell ? static_cast<Item*>(cell->CurrentItem) : nullptr;
  return piece && piece->Data() && piece->Data()->Destroyable == DestroyMode::Undestructible;
}

// ---- collapse ----

void LevelView::CollapseItem(Item* item, float collapseDelay, bool triggerObjectiveReport, bool showQuestPoppingText) {
  // A piece back in the pool, even one handed out again since, is another piece's business now:
  // the handle taken here answers none once this piece is released.
  if (!item || item->IsInPool() || item->GetTileItem() == TileItem::Empty) return;
  const ItemHandle held = item->Handle();
  const TileItem kind = item->GetTileItem();
  const bool fixed = item->Data() && !item->Data()->Movable;
  // Taken now: under instant play the piece is recycled before the popping text shows.
  const engine::Vector3 position = item->transform()->position();
  if (fixed) ComputeFlow();
  engine::Ref<LevelView> self(this);
  DelayedCall(collapseDelay, [self, held, kind, fixed, triggerObjectiveReport] {
    LevelView* board = self.Get();
    Item* piece = held.Get();
    if (!board || !piece) return;
    if (CellView* anchor = piece->TopMostCell) {
      const ItemTypeData* data = piece->Data();
      const int w = data ? data->Width : 1, h = data ? data->Height : 1;
      const engine::Vector2Int a = anchor->Cell->Position;
      for (int x = a.x; x < a.x + w; ++x) {
        for (int y = a.y; y < a.y + h; ++y) {
          CellView* covered = board->GetCellView(x, y);
          if (covered && (covered->CurrentItem == piece || covered->ReservedByItem == piece)) covered->ReleaseCell(piece);
        }
      }
    } else if (CellView* cell = piece->CurrentCellView) {
      cell->ReleaseCell(piece);
    }
    if (fixed) board->ComputeFlow();
    const Objectives::ItemObjectiveReport report(1, kind);
    if (triggerObjectiveReport && board->ObjectiveManager) board->ObjectiveManager->Report(report);
    GameManager* game = GameManager::Instance();
    if (::QuestManager* quests = game ? game->QuestManager.Get() : nullptr) quests->Report(&report);
    board->RecycleItem(piece);
  });
  if (!showQuestPoppingText) return;
  GameManager* game = GameManager::Instance();
  ::QuestManager* quests = game ? game->QuestManager.Get() : nullptr;
  const Quests::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
  UI::FlyToUIAnimations* flights = UI::FlyToUIAnimations::Instance();
  if (quest && flights && quest->Objective.Item == kind) flights->ShowPoppingText(1, quest->GetObjectivePicto(), position);
}

void LevelView::RecycleItem(Item* item) {
  if (!item) return;
  for (auto& step : _path._currentItemsPath)
    if (step.second.Get() == item) step.second = ItemHandle();
  item->RemoveItemVisual(3.f);
  item->Release();
}

}  // namespace Grid
