// The board's side of the tutorials: the mask, raised pieces, tutorial steps and tests.
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TutoStep.h"
#include "ui/TutoHand.h"
#include "ui/UIController.h"

namespace Grid {

bool LevelView::HasPUObjective() {
  if (!_tuto._hasPUObjectiveCache) {
    _tuto._hasPUObjectiveCache = ObjectiveManager && ObjectiveManager->HasObjectiveForItems(
                                                   {TileItem::BombPU, TileItem::AutoGuidedPU, TileItem::FireworkHPU,
                                                    TileItem::FireworkVPU, TileItem::DiscoBallPU});
  }
  return *_tuto._hasPUObjectiveCache;
}

bool LevelView::IsCurrentLevelWithoutTuto() { return !HasPUObjective() && !TutoHand; }

// Neither the focus overlay nor the levels' gameplay tutorials reach the board yet.
bool LevelView::IsInTuto() const { return false; }

void LevelView::SetItemsAbove(TileItem item, bool above) {
  if (!_scene._cells) return;
  for (const auto& cell : _scene._cells->cells) {
    CellView* c = cell.Get();
    if (!c) continue;
    if (c->CurrentItem && c->CurrentItem->GetTileItem() == item)
      c->CurrentItem->SetOrder(above);
    else if (c->ReservedByItem && c->ReservedByItem->GetTileItem() == item)
      c->ReservedByItem->SetOrder(above);
  }
}

void LevelView::ShowSurfaceTutoMask(SurfaceGPE /*surface*/) { _tuto._tutoMaskTween.Kill(); }

void LevelView::ShowItemTutoMask(TileItem /*item*/) { _tuto._tutoMaskTween.Kill(); }

void LevelView::ShowCellsByCoords(const std::vector<engine::Vector2Int>& /*coords*/, TileItem /*highlitedItem*/) {
  _tuto._tutoMaskTween.Kill();
}

void LevelView::HideGPETutoMask(bool /*instant*/) { _tuto._tutoMaskTween.Kill(); }

void LevelView::SetUpTutoStep(const TutoStep& step) {
  ShowCellsByCoords(step.ConcernedCellsPositions, step.FocusItem);
  TutoHand = step.ShowTutoHand;
  ResetHint();
}

void LevelView::RefreshTutoAfterSeconds(float /*seconds*/) {
  engine::Log::Info("Refreshing the gameplay tutorial after a move is not built yet");
}

void LevelView::ResetTutoHand() {
  if (_load._level) TutoHand = _load._level->TutoHand;
  UI::UIController* ui = UI::UIController::Instance();
  if (UI::TutoHand* hand = ui ? ui->TutoHand() : nullptr) hand->Hide();
}

}  // namespace Grid
