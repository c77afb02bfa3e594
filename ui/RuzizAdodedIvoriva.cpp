/*
 * Opens, places and closes the tutorial overlays. The introductions of an item or surface, a
 * gameplay step and a boost each prepare the board and the bars, then go through
 * ShowUIMarieLouise, which clones the overlay template, and place the caption at the top of the
 * board. Each has its own way to undo what it dimmed, masked or lifted: a close callback, the hide
 * method or the handler on the boost's button. The index and overlay of the gameplay step are
 * kept, so that the next step can replace it.
 */
#include "ui/RuzizAdodedIvoriva.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Camera.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "gameplay/TutoGPEData.h"
#include "ui/BoostButton.h"
#include "ui/BoostPanel.h"
#include "ui/GridDisplay.h"
#include "ui/IngameScreen.h"
#include "ui/UIBlocker.h"
#include "ui/UIController.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITutoSetter.h"

namespace UI {

namespace {

using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

constexpr float FADE_DURATION = 0.5f;
constexpr float GRID_RESET_DURATION = 0.2f;
constexpr float FOREGROUND_Z = 0.3f;
constexpr float BOOST_MAT_ALPHA = 0.8f;
// The world line the gameplay caption sits on: the board's top.
constexpr float CAPTION_WORLD_Y = 1.8f;

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would be found at every position and the loop would
// not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The in-level bars go while a tutorial has the board and come back when it closes.
void ShowTopAndBottomPanels(bool show) {
  UIController* ui = UIController::Instance();
  if (IngameScreen* screen = ui ? ui->InGameScreen() : nullptr) screen->ShowTopAndBottomPanels(show);
}

}  // namespace

void RuzizAdodedIvoriva::Awake() { _instance.Reset(this); }

// In editor mode this returns before the template is looked at; otherwise a missing template
// throws.
UIMarieLouise* RuzizAdodedIvoriva::ShowUIMarieLouise(UITutoSetter* setter, const std::string& text, float delay,
                                                     float fadeDuration, float alpha, bool clickable,
                                                     OverlayCallback onComplete) {
  if (GameManager::EditorMode()) return nullptr;
  UIMarieLouise* base = _uIMarieLouiseBase.Get();
  if (!base) throw std::logic_error("No tutorial overlay template");
  UIMarieLouise* overlay = engine::Instantiate(base, nullptr);
  // A clone of an inactive template starts inactive too, so it is switched on before Show.
  overlay->gameObject()->SetActive(true);

  engine::Ref<RuzizAdodedIvoriva> self(this);
  auto onClose = [self, onComplete = std::move(onComplete)](UIMarieLouise* closed) {
    // Runs before the flag is cleared, so this overlay's closing does not change HasTutoUI until
    // the caller's callback has returned.
    if (onComplete) onComplete(closed);
    // One flag for every overlay: the first one to close clears it.
    if (RuzizAdodedIvoriva* manager = self.Get()) manager->_marieLouiseOpened = false;
  };
  overlay->Show(setter, PrettyPrintCaption(text), delay, std::move(onClose), fadeDuration, alpha, clickable);
  _marieLouiseOpened = true;
  return overlay;
}

std::string RuzizAdodedIvoriva::PrettyPrintCaption(const std::string& caption) {
  std::string text = caption;
  // The pattern is two characters, a backslash and an n, as typed in a caption; they become one
  // line break.
  ReplaceAll(text, "\\n", "\n");
  // The tags contain no square brackets, so the pass for "]" cannot touch what this one inserts.
  ReplaceAll(text, "[", HIGHLIGHT_OPEN_TAG);
  ReplaceAll(text, "]", HIGHLIGHT_CLOSE_TAG);
  return text;
}

// An empty callback is refused up front, because the close handler calls it without a test.
void RuzizAdodedIvoriva::ShowGPEMarieLouise(const TutoGPEData& tutoGPEData, OverlayCallback onComplete) {
  if (GameManager::EditorMode()) return;
  if (!onComplete) throw std::invalid_argument("Missing completion callback");

  std::function<void()> closing;
  Grid::LevelView* board = GameLevelView();
  GridDisplay* grid = GridDisplay::Instance();
  const TileItem item = tutoGPEData.Item;
  // The mode decides what stands out. UnderGPE with an item lifts that item, and TileMask cuts a
  // mask. Everything else, UnderGPE with an Empty item included, only moves the foreground and
  // dims the grid.
  if (tutoGPEData.Mode == ::Mode::UnderGPE && item != TileItem::Empty) {
    if (grid) {
      grid->SetForeground("UnderFrontItems", FOREGROUND_Z);
      grid->DimUI();
    }
    if (board) board->SetItemsAbove(item, true);
    // Captures just the item and looks the grid and the board up again on closing, since those
    // present now may be gone by then.
    closing = [item] {
      if (GridDisplay* display = GridDisplay::Instance()) display->Reset(GRID_RESET_DURATION);
      if (Grid::LevelView* view = GameLevelView()) view->SetItemsAbove(item, false);
    };
  } else if (tutoGPEData.Mode == ::Mode::TileMask) {
    if (board) {
      // A surface wins over an item when both are set; with neither, no mask is shown. This branch
      // leaves `closing` empty, because the close handler hides the mask in any case.
      if (tutoGPEData.Surface != SurfaceGPE::None) {
        board->ShowSurfaceTutoMask(tutoGPEData.Surface);
      } else if (item != TileItem::Empty) {
        board->ShowItemTutoMask(item);
      }
    }
  } else {
    if (grid) {
      grid->SetForeground("UnderAboveSurface", FOREGROUND_Z);
      grid->DimUI();
    }
    closing = [] {
      if (GridDisplay* display = GridDisplay::Instance()) display->Reset(GRID_RESET_DURATION);
    };
  }

  ShowTopAndBottomPanels(false);
  auto onClose = [closing = std::move(closing), onComplete = std::move(onComplete)](UIMarieLouise* overlay) {
    ShowTopAndBottomPanels(true);
    if (Grid::LevelView* view = GameLevelView()) view->HideGPETutoMask(false);
    if (closing) closing();
    // Comes last, so the caller's code runs after the bars, the mask and the grid have been told
    // to return.
    onComplete(overlay);
  };
  ShowUIMarieLouise(_gpeTutoSetter.Get(), tutoGPEData.Caption, 0.f, FADE_DURATION, 0.f, true, std::move(onClose));
  UpdateTutoTextPositionToGrid();
}

void RuzizAdodedIvoriva::ShowGamePlayTutoMarieLouise(const TutoStep& tutoStep) {
  if (GameManager::EditorMode()) return;
  // Asking again for the step already shown changes nothing, so its overlay is not rebuilt.
  if (_currentTutoStepIndex == tutoStep.MoveIndex) return;
  _currentTutoStep = tutoStep;
  // A step that directly follows the one shown replaces it without fades.
  const bool instant = _currentTutoStepIndex >= 0 && tutoStep.MoveIndex == _currentTutoStepIndex + 1;
  // Hiding resets the index to -1, so `instant` is worked out before it and the new index stored
  // after it. With step 2 shown, step 3 is instant and step 4 fades. With none shown, -1 + 1 would
  // match step 0, hence the test for an index of at least 0.
  HideGameplayTutorialMarieLouise(instant);
  _currentTutoStepIndex = tutoStep.MoveIndex;
  // Must follow the hiding above, which brings the bars back and resets the hand and the mask;
  // done earlier, the new step's set-up would be undone.
  ShowTopAndBottomPanels(false);
  if (Grid::LevelView* board = GameLevelView()) board->SetUpTutoStep(tutoStep);

  const TileItem focus = tutoStep.FocusItem;
  // The item is copied because _currentTutoStep already holds the next step when this overlay is
  // closed to make way for it.
  auto onClose = [focus](UIMarieLouise*) {
    if (focus == TileItem::Empty) return;
    if (Grid::LevelView* view = GameLevelView()) view->SetItemsAbove(focus, false);
  };
  _gameplayTutoMarieLouise.Reset(ShowUIMarieLouise(_gpeTutoSetter.Get(), tutoStep.Caption, 0.f,
                                                   instant ? 0.f : FADE_DURATION, 0.f, false, std::move(onClose)));
  UpdateTutoTextPositionToGrid();
}

void RuzizAdodedIvoriva::HideGameplayTutorialMarieLouise(bool instant) {
  if (_currentTutoStepIndex < 0) return;
  // Cleared before anything else, so a further call during or after the closing returns at once.
  _currentTutoStepIndex = -1;
  Grid::LevelView* board = GameLevelView();
  if (board) board->ResetTutoHand();
  ShowTopAndBottomPanels(true);
  if (board) board->HideGPETutoMask(instant);
  if (UIMarieLouise* overlay = _gameplayTutoMarieLouise.Get()) overlay->Close();
  // Dropped without waiting for the overlay to disappear, so InGameplayTuto is false as soon as
  // this returns.
  _gameplayTutoMarieLouise.Reset(nullptr);
}

void RuzizAdodedIvoriva::ShowBoostMarieLouise(BoostName boost, OverlayCallback onComplete) {
  if (GameManager::EditorMode()) return;
  UIController* ui = UIController::Instance();
  IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  BoostPanel* bar = screen ? screen->BoostPanel.Get() : nullptr;
  // Locks the whole bar; the introduced boost's own button is unlocked again at the end, which
  // therefore has to come later.
  if (bar) bar->AllButtonsInteractable(false);
  BoostButton* button = bar ? bar->GetBoostButton(boost) : nullptr;
  if (GridDisplay* grid = GridDisplay::Instance()) grid->DimUI();
  GameManager* game = GameManager::Instance();
  ::BoostController* boosts = game ? game->BoostController.Get() : nullptr;
  const BoostController::BoostData* data = boosts ? boosts->GetBoostData(boost) : nullptr;
  // Without data for the boost the overlay still opens, with an empty caption.
  UIMarieLouise* overlay = ShowUIMarieLouise(_boostTutoSetter.Get(), data ? data->BoostDescription : std::string(), 0.f,
                                             FADE_DURATION, BOOST_MAT_ALPHA, true, std::move(onComplete));
  // Between the bar and the board there is no room for two lines: the caption goes above the
  // board, where the other introductions put theirs, instead of over its last rows.
  PlaceCaptionAtGridTop(_boostTutoSetter.Get());
  if (ui) {
    if (UIBlocker* blocker = ui->BlockClickOnScreen()) blocker->Hide();
  }
  // With no button to tap, the boost is still granted, but there is nothing to mark as free or to
  // listen to.
  if (!button) {
    if (boosts) boosts->AddBoost(boost, 1);
    return;
  }
  // The tap on the boost's button ends the introduction, once.
  engine::Ref<UIMarieLouise> shown(overlay);
  engine::Ref<BoostPanel> barRef(bar);
  engine::Ref<BoostButton> buttonRef(button);
  // The handler needs the token that Subscribe returns only after the handler has been made.
  // Sharing it lets the handler read the value assigned afterwards.
  auto token = std::make_shared<engine::EventToken>();
  *token = button->OnClick.Subscribe([shown, barRef, buttonRef, token] {
    if (UIMarieLouise* o = shown.Get()) o->Close();
    if (GridDisplay* grid = GridDisplay::Instance()) grid->Reset(GRID_RESET_DURATION);
    if (BoostPanel* b = barRef.Get()) b->AllButtonsInteractable(true);
    // Removed on the first tap, so later uses of the button do not run this again.
    if (BoostButton* self = buttonRef.Get()) self->OnClick.Unsubscribe(*token);
  }, button);
  // A free boost still unused from an earlier try of the level is not granted twice.
  if (!button->IsFree()) {
    button->SetIsFree(true);
    if (boosts) boosts->AddBoost(boost, 1);
  }
  button->SetInteractable(true);
  button->SelectVisually(true);
}

void RuzizAdodedIvoriva::UpdateTutoTextPositionToGrid() { PlaceCaptionAtGridTop(_gpeTutoSetter.Get()); }

void RuzizAdodedIvoriva::PlaceCaptionAtGridTop(UITutoSetter* setter) {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  engine::RectTransform* text = setter ? setter->TextRT() : nullptr;
  if (!camera || !text) return;
  // The z of a screen point is its distance from the camera, not a place on the canvas, so 0 is
  // passed on instead.
  engine::Vector3 screen = camera->WorldToScreenPoint({0.f, CAPTION_WORLD_Y, 0.f});
  text->SetPosition({screen.x, screen.y, 0.f});
  engine::Vector3 local = text->localPosition();
  // Only the height is kept from the projected point; a local x of 0 centres the caption. The
  // local position has to be read after SetPosition, which changes it.
  text->SetLocalPosition({0.f, local.y, local.z});
}

bool RuzizAdodedIvoriva::InGameplayTuto() const { return _gameplayTutoMarieLouise.Get() != nullptr; }

// The step, its index and the flag are plain values and need no mapping.
void RuzizAdodedIvoriva::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_uIMarieLouiseBase);
  map.Remap(_gameplayTutoMarieLouise);
  map.Remap(_gpeTutoSetter);
  map.Remap(_boostTutoSetter);
}

}  // namespace UI
