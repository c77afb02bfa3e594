// The board's side of the tutorials: the mask, raised pieces, tutorial steps and tests.
#include "board/LevelView.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TutoStep.h"

namespace Grid {

bool LevelView::HasPUObjective() {
  if (!_hasPUObjectiveCache) {
    _hasPUObjectiveCache = ObjectiveManager && ObjectiveManager->HasObjectiveForItems(
                                                   {TileItem::BombPU, TileItem::AutoGuidedPU, TileItem::FireworkHPU,
                                                    TileItem::FireworkVPU, TileItem::DiscoBallPU});
  }
  return *_hasPUObjectiveCache;
}

bool LevelView::IsCurrentLevelWithoutTuto() { return !HasPUObjective() && !TutoHand; }

// Neither the focus overlay nor the levels' gameplay tutorials reach the board yet.
bool LevelView::IsInTuto() const { return false; }

void LevelView::SetItemsAbove(TileItem /*item*/, bool /*above*/) {}

void LevelView::ShowSurfaceTutoMask(SurfaceGPE /*surface*/) { _tutoMaskTween.Kill(); }

void LevelView::ShowItemTutoMask(TileItem /*item*/) { _tutoMaskTween.Kill(); }

void LevelView::ShowCellsByCoords(const std::vector<engine::Vector2Int>& /*coords*/, TileItem /*highlitedItem*/) {
  _tutoMaskTween.Kill();
}

void LevelView::HideGPETutoMask(bool /*instant*/) { _tutoMaskTween.Kill(); }

void LevelView::SetUpTutoStep(const TutoStep& step) {
  ShowCellsByCoords(step.ConcernedCellsPositions, step.FocusItem);
  TutoHand = step.ShowTutoHand;
  ResetHint();
}

void LevelView::ResetTutoHand() {
  if (_level) TutoHand = _level->TutoHand;
}

}  // namespace Grid
