// The board's side of the tutorials: the mask, raised pieces, tutorial steps and tests.
#include <algorithm>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/draw/Material.h"
#include "engine/draw/SortingGroup.h"
#include "engine/tween/RenderTweens.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "gameplay/TutoGameplay.h"
#include "gameplay/TutoStep.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoHand.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

using TileItem = Level::Cell::TileItem;

constexpr float MASK_FADE_DURATION = 0.5f;
constexpr float MASK_SHOWN_ALPHA = 0.7f;
// A hide starts darker than the shown mask, so its fade-out reads as the step closing.
constexpr float MASK_HIDE_FROM_ALPHA = 0.88f;
// The board has settled once it has been stable for more than this many passes.
constexpr int SETTLED_FRAMES = 5;

// Reads the colour back first so that only the alpha changes. The material must not be null; both
// callers check it.
void SetAlpha(engine::Material* material, float alpha) {
  engine::Color c = material->color();
  c.a = alpha;
  material->SetColor(c);
}

// A missing piece or the kind Empty matches nothing. Asking for FireworkHPU also accepts
// FireworkVPU, while asking for FireworkVPU accepts only that one.
bool IsKind(const Item* piece, TileItem kind) {
  if (!piece || kind == TileItem::Empty) return false;
  const TileItem own = piece->GetTileItem();
  // Either firework stands for both.
  if (kind == TileItem::FireworkHPU) return own == TileItem::FireworkHPU || own == TileItem::FireworkVPU;
  return own == kind;
}

}  // namespace

// The objectives are asked once; later calls return the stored answer for as long as the cache
// holds one, and that includes a false stored while there was no ObjectiveManager.
bool LevelView::HasPUObjective() {
  if (!_tuto._hasPUObjectiveCache) {
    _tuto._hasPUObjectiveCache = ObjectiveManager && ObjectiveManager->HasObjectiveForItems(
                                                   {TileItem::BombPU, TileItem::AutoGuidedPU, TileItem::FireworkHPU,
                                                    TileItem::FireworkVPU, TileItem::DiscoBallPU});
  }
  return *_tuto._hasPUObjectiveCache;
}

bool LevelView::IsCurrentLevelWithoutTuto() { return !HasPUObjective() && !TutoHand; }

// Tutorial UI on screen is enough by itself. Otherwise the moves decide: with a last step at
// MoveIndex 3 this is true for 0 to 3 moves made and false from the 4th on.
bool LevelView::IsInTuto() const {
  GameManager* game = GameManager::Instance();
  if (!game) return false;
  const UI::RuzizAdodedIvoriva* overlays = game->RuzizAdodedIvoriva.Get();
  if (overlays && overlays->HasTutoUI()) return true;
  const ::TutoGameplay* tutorial = game->TutoGameplay();
  if (!tutorial || tutorial->Steps.empty()) return false;
  // Until the move of the tutorial's last step has been played.
  int lastMove = tutorial->Steps.front().MoveIndex;
  // Takes the highest index, so the steps need not be sorted by move.
  for (const TutoStep& step : tutorial->Steps) lastMove = std::max(lastMove, step.MoveIndex);
  return _load._movesMade < lastMove + 1;
}

// A cell's own piece is looked at first, and the piece reserved for it, still on its way, only
// when the first is not of the kind.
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

void LevelView::ShowGPETutoMask() {
  // A hide still fading would go on lowering the alpha and switch the mask off at its end, so it
  // is stopped before the new fade starts.
  _tuto._tutoMaskTween.Kill();
  if (engine::SortingGroup* group = TutoMaskSortingGroup.Get()) group->sortingLayerName = "Pipes";
  if (engine::Material* material = TutoMaskMaterial) {
    // Made transparent before the object is switched on, so the mask fades in from nothing instead
    // of showing its old alpha.
    SetAlpha(material, 0.f);
    _tuto._tutoMaskTween = engine::RenderTweens::Fade(material, MASK_SHOWN_ALPHA, MASK_FADE_DURATION);
  }
  if (::TiledSurface* mask = TutoMask.Get()) mask->gameObject()->SetActive(true);
}

// The common part of the three masks below, which differ just in the test for cells in focus. The
// test is captured by value because the callback handed to the mask must not refer to the caller's
// argument.
void LevelView::ShowTutoMaskOn(const std::function<bool(const CellView&)>& inFocus) {
  ShowGPETutoMask();
  ::TiledSurface* mask = TutoMask.Get();
  if (!mask || !_load._level) return;
  mask->SetRoundedShape([this](int x, int y, int fx, int fy) { return IsTilePresent(x, y, fx, fy); });
  mask->SetGrid(_load._level->Width(), _load._level->Height(), [this, inFocus](int x, int y, int, int) {
    const CellView* cell = GetCellView(x, y);
    return cell && inFocus(*cell);
  });
}

void LevelView::ShowSurfaceTutoMask(SurfaceGPE surface) {
  ShowTutoMaskOn([surface](const CellView& cell) { return cell.GetSurfaceGPE() == surface; });
}

// Looks at pieces resting in their cells and wants the exact kind; unlike ShowCellsByCoords it
// leaves out reserved pieces and does not join the two fireworks.
void LevelView::ShowItemTutoMask(TileItem item) {
  ShowTutoMaskOn([item](const CellView& cell) {
    return cell.CurrentItem && item != TileItem::Empty && cell.CurrentItem->GetTileItem() == item;
  });
}

// A listed cell is in focus whatever it holds; other cells are in focus through their own or
// reserved piece. With Empty as the kind, only the listed cells remain.
void LevelView::ShowCellsByCoords(const std::vector<engine::Vector2Int>& coords, TileItem highlitedItem) {
  ShowTutoMaskOn([coords, highlitedItem](const CellView& cell) {
    if (cell.Cell && std::find(coords.begin(), coords.end(), cell.Cell->Position) != coords.end()) return true;
    return IsKind(cell.CurrentItem, highlitedItem) || IsKind(cell.ReservedByItem, highlitedItem);
  });
}

// Goes dark at once when asked to or when there is no material to fade; otherwise the object stays
// active until the fade has ended.
void LevelView::HideGPETutoMask(bool instant) {
  _tuto._tutoMaskTween.Kill();
  ::TiledSurface* mask = TutoMask.Get();
  engine::GameObject* object = mask ? mask->gameObject() : nullptr;
  if (instant || !TutoMaskMaterial) {
    if (object) object->SetActive(false);
    return;
  }
  SetAlpha(TutoMaskMaterial, MASK_HIDE_FROM_ALPHA);
  // The object may be gone by the time the fade ends, so it is looked up again then.
  engine::Ref<engine::GameObject> hidden(object);
  _tuto._tutoMaskTween = engine::RenderTweens::Fade(TutoMaskMaterial, 0.f, MASK_FADE_DURATION).OnComplete([hidden] {
    if (engine::GameObject* o = hidden.Get()) o->SetActive(false);
  });
}

// The step's hand flag replaces the level's own until ResetTutoHand puts that back.
void LevelView::SetUpTutoStep(const TutoStep& step) {
  ShowCellsByCoords(step.ConcernedCellsPositions, step.FocusItem);
  TutoHand = step.ShowTutoHand;
  ResetHint();
}

// The board can be destroyed during either wait, so it is reached through a reference and checked
// afterwards. The move count is read last and takes in moves made meanwhile.
engine::Routine LevelView::RefreshTutoAfterSeconds(float delay) {
  engine::Ref<LevelView> self(this);
  GameManager* game = GameManager::Instance();
  if (UI::RuzizAdodedIvoriva* overlays = game ? game->RuzizAdodedIvoriva.Get() : nullptr)
    overlays->HideGameplayTutorialMarieLouise(false);
  co_await engine::WaitRealSeconds{delay};
  engine::WaitUntil settled{[self] {
    const LevelView* board = self.Get();
    // A board that is gone ends the wait too; otherwise the routine would wait forever.
    return !board || board->_gravity._stableFrames > SETTLED_FRAMES;
  }};
  co_await settled;
  LevelView* board = self.Get();
  game = GameManager::Instance();
  if (board && game) game->RefreshGamePlayTuto(board->MovesMade());
}

void LevelView::ResetTutoHand() {
  if (_load._level) TutoHand = _load._level->TutoHand;
  UI::UIController* ui = UI::UIController::Instance();
  if (UI::TutoHand* hand = ui ? ui->TutoHand() : nullptr) hand->Hide();
}

}  // namespace Grid
