// Board queries and board-wide effects that other components ask of the board: where a guided
// power-up flies, which pieces a pre-level power-up may replace, presence tests, the walk around
// a cell, the board-wide destruction, surface growth and the burst of a cleared cover.
#include <algorithm>
#include <vector>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ObjectiveManager.h"

namespace Grid {

namespace {

// Neither a colour piece nor a power-up: blockers and the other special pieces.
bool IsBreakable(const Item* item) { return item && static_cast<int>(item->GetTileItem()) > 11; }

}  // namespace

// Destroys the pieces the predicate accepts. Hits land during the walk, column by column, so the
// predicate sees the board as earlier hits have left it.
void LevelView::DestroyAllCellItems(const std::function<bool(Item*)>& predicate) {
  if (!_scene._cells || !predicate) return;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell) continue;
      Item* item = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem;
      if (!item || !predicate(item)) continue;
      // Life points are cleared first, so the hit finds none left, however many the piece had.
      // Each piece gets its own match id.
      item->SetLifePoints(0);
      HitCellItem(cell, 0.f, false, 0, NextMatchId(), std::nullopt, true);
    }
  }
}

// ---- guided power-up targets ----

bool LevelView::IsValidAutoGuidedTarget(CellView* cell) {
  // Tells whether a guided power-up gains something by hitting this cell. Null is accepted and
  // gives false, which lets pattern cells be passed in unchecked.
  if (!cell || !cell->IsInside() || cell->AreaLocked()) return false;
  // Surfaces are always worth a hit.
  if (cell->GetSurfaceGPE() != SurfaceGPE::None) return true;
  Item* piece = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem;
  // Reached only without a surface: a surface makes the cell a target even when it is empty or its
  // piece is protected.
  if (!piece || piece->Protected()) return false;
  if (piece->Data() && piece->Data()->Destroyable == DestroyMode::Undestructible) return false;
  const TileItem kind = piece->GetTileItem();
  if (ExtensionMethods::IsNonRandomColor(kind)) {
    // A colour piece counts during the last moves or when a gate wants it. Otherwise it falls
    // through to the golf test and then to the general objective test below.
    if (_end._isLastMoves || HasGateObjective(kind)) return true;
    if (ObjectiveManager && ObjectiveManager->HasObjectiveForItem(TileItem::GolfBall)) {
      // Refreshes the dependencies before GolfBallDependency is read; without it the flag could
      // describe an earlier board.
      UpdateGolfTargetDependencies();
      if (cell->GolfBallDependency) return true;
    }
  }
  if (kind == TileItem::Coin) return true;
  // Several kinds can share one objective, so the kind is mapped to the item the objective counts;
  // a kind without a mapping stands for itself. Once the level is won, a piece that got this far
  // is a target regardless of objectives.
  const TileItem group = Grid::Level::GetObjectiveForItem(kind).value_or(kind);
  return (ObjectiveManager && ObjectiveManager->HasObjectiveForItem(group)) || _end._levelWin;
}

CellView* LevelView::GetRandomAutoGuidedTarget(ItemVisual* powerUp) {
  // Tries the power-up's pattern on each valid cell and draws among those where it would strike
  // the most valid targets. Without a visual or a pattern it falls back to the plain draw.
  if (!powerUp || !_scene._cells) return GetRandomAutoGuidedTarget();
  // Starting at -1 lets a cell whose pattern strikes no valid target still become a candidate.
  int best = -1;
  std::vector<CellView*> candidates;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!IsValidAutoGuidedTarget(cell)) continue;
      const std::optional<ItemVisual::DestructionPattern> pattern = powerUp->GetDestructionPattern(cell);
      if (!pattern) return GetRandomAutoGuidedTarget();
      int score = 0;
      for (const auto& hit : *pattern)
        if (IsValidAutoGuidedTarget(hit.first)) ++score;
      // A better score empties the list and an equal one joins it. Scores of 2, 4, 4 and 3 leave
      // the two cells that scored 4.
      if (score > best) {
        candidates.clear();
        best = score;
      }
      if (score == best) candidates.push_back(cell);
    }
  }
  if (candidates.empty()) return GetRandomAutoGuidedTarget();
  return ExtensionMethods::RandomItem(candidates);
}

// Draws one of the valid targets regardless of pattern. The result is null when the board has
// none, so callers must check it.
CellView* LevelView::GetRandomAutoGuidedTarget() {
  if (!_scene._cells) return nullptr;
  std::vector<CellView*> targets;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (IsValidAutoGuidedTarget(cell)) targets.push_back(cell);
    }
  }
  if (targets.empty()) return nullptr;
  return ExtensionMethods::RandomItem(targets);
}

// ---- pre-level power-ups ----

std::vector<CellView*> LevelView::GetRandomReplaceableByPregamePUCellView(int desiredAmount) const {
  // Picks distinct cells whose plain colour piece may be swapped for a pre-level power-up.
  // Protected pieces, blocked cells and cells under an above surface are excluded.
  std::vector<CellView*> candidates;
  if (!_scene._cells || desiredAmount <= 0) return candidates;
  const int width = _scene._cells->width, height = _scene._cells->height;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell || !cell->IsInside() || !cell->CurrentItem) continue;
      if (!ExtensionMethods::IsNonRandomColor(cell->CurrentItem->GetTileItem())) continue;
      if (IsOutsideOrBlocking(cell) || cell->CurrentItem->Protected() || cell->HasAboveSurface()) continue;
      candidates.push_back(cell);
    }
  }
  // With too few candidates the result is shorter than desiredAmount and stays in board order.
  // This return also keeps the loop below finite, because from here on there are more distinct
  // candidates than cells to choose.
  if (desiredAmount >= static_cast<int>(candidates.size())) return candidates;
  std::vector<CellView*> chosen;
  while (static_cast<int>(chosen.size()) < desiredAmount) {
    CellView* drawn = ExtensionMethods::RandomItem(candidates);
    // A repeated draw is thrown away and drawn again, so a cell is chosen at most once.
    if (std::find(chosen.begin(), chosen.end(), drawn) == chosen.end()) chosen.push_back(drawn);
  }
  return chosen;
}

bool LevelView::IsThereMoreBreakablesHorizontally(CellView* cell) const {
  // Compares the breakable pieces in the cell's row with those in its column. A tie counts as
  // horizontal, and so does a missing cell or grid.
  if (!cell || !cell->Cell || !_scene._cells) return true;
  const engine::Vector2Int at = cell->Cell->Position;
  int rowCount = 0;
  for (int x = 0; x < _scene._cells->width; ++x) {
    const CellView* c = GetCellView(x, at.y);
    if (c && IsBreakable(c->CurrentItem)) ++rowCount;
  }
  int columnCount = 0;
  for (int y = 0; y < _scene._cells->height; ++y) {
    const CellView* c = GetCellView(at.x, y);
    // Stops as soon as the column exceeds the row. With 3 in the row, a column of 3 gives true and
    // the fourth one found gives false. The cell's own piece is counted on both sides, so it does
    // not tip the balance.
    if (c && IsBreakable(c->CurrentItem) && ++columnCount > rowCount) return false;
  }
  return true;
}

// ---- presence tests and the walk around a cell ----

bool LevelView::LevelContainsPowerUp(CellView*& cellThatContainsPowerUp) const {
  // Cleared first, so the caller never keeps a stale cell when the answer is false. Otherwise it
  // receives the first match in storage order; a piece that is only in ReservedByItem is not
  // considered.
  cellThatContainsPowerUp = nullptr;
  if (!_scene._cells) return false;
  for (const auto& ref : _scene._cells->cells) {
    CellView* c = ref.Get();
    if (c && c->CurrentItem && c->CurrentItem->IsPowerUp()) {
      cellThatContainsPowerUp = c;
      return true;
    }
  }
  return false;
}

void LevelView::SearchItemNearby(CellView* cellView, const std::function<void(Item*)>& callback) const {
  // Calling an empty std::function would throw, so an empty callback ends the search here.
  if (!callback) return;
  ForEachItemNearby(cellView, callback);
}

// ---- surfaces ----

void LevelView::ExpandSurface(engine::Vector2Int from, int x, int y, SurfaceGPE surface, float protection) {
  // Spreads a surface onto one cell. A cell that is missing, outside or already covered stays as
  // it is, as does one holding an undestructible piece.
  CellView* cell = GetCellView(x, y);
  if (!cell || cell->GetSurfaceGPE() != SurfaceGPE::None || !cell->IsInside()) return;
  if (Item* piece = cell->CurrentItem; piece && piece->Data() && piece->Data()->Destroyable == DestroyMode::Undestructible)
    return;
  // The new surface grows out of the cell it spreads from.
  if (surface == SurfaceGPE::Under_Grow)
    cell->PrepareForSurface(engine::Vector3(static_cast<float>(from.x), static_cast<float>(-from.y), 0.f));
  // Preparation for Under_Grow has to come before this line. It receives the source cell with y
  // negated, since rows count downwards: from (3, 2) becomes (3, -2, 0).
  cell->SetSurfaceGPE(surface);
  cell->ProtectSurface(protection);
  // The objective grows only here, after the early returns, so a refused spread adds nothing to
  // the goal.
  if (ObjectiveManager) ObjectiveManager->AddSurfaceObjective(surface, 1);
}

void LevelView::CreateSurfaceFX(engine::Vector3 position, SurfaceGPE type) {
  // The burst is purely visual, so instant play skips it.
  if (InstantPlay) return;
  GameManager* game = GameManager::Instance();
  engine::GameObject* fx = game ? game->GetSurfaceData(type).FXOnDestroy.Get() : nullptr;
  if (!fx) return;
  engine::GameObject* copy = engine::Instantiate(fx, position, fx->transform()->rotation());
  copy->SetActive(true);
  engine::Ref<engine::GameObject> held(copy);
  // The copy is removed after 2 seconds; the reference covers the case that it was destroyed
  // earlier.
  engine::TweenManager::DelayedCall(2.f, [held] {
    if (engine::GameObject* go = held.Get()) engine::Destroy(go);
  });
}

}  // namespace Grid
