/*
 * Drives a level from preview to result by reacting to the board's events. A loaded level leads to
 * the objective popup, whose completion starts play; a win runs the celebration, the banner and
 * possibly the last moves before the win panel; a failure opens the offer panel or reloads.
 * SubscribeToLevelEvents has to succeed once before any of this happens. Much of the work runs in
 * delayed callbacks, which hold a Ref to the screen and look everything up again, since objects
 * may be gone by then.
 */
#include "ui/IngameScreen.h"

#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "engine/tween/TweenManager.h"
#include "frame/AdsManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/BoostPanel.h"
#include "ui/Celebration.h"
#include "ui/DynamicSafeAreaContainer.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"
#include "ui/LevelTopPanel.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/PopUpSettings.h"
#include "ui/UIController.h"
#include "ui/UITutoSetter.h"
#include "ui/WellDonePanel.h"
#include "engine/canvas/RectTransform.h"

namespace UI {

namespace {

constexpr float PREVIEW_DELAY = 0.2f;
constexpr float BANNER_DELAY = 0.25f;
constexpr float LAST_MOVES_DELAY = 1.4f;
// Scales the banner height into the footer's height; see ShowTopAndBottomPanels.
constexpr float FOOTER_BANNER_FACTOR = 2.2f;
constexpr int STABILIZE_ITERATIONS = 500;

void SetButtonEnabled(engine::Button* button, bool enabled) {
  if (button) button->SetEnabled(enabled);
}

}  // namespace

void IngameScreen::Start() { SubscribeToLevelEvents(); }

void IngameScreen::SubscribeToLevelEvents() {
  // The flag is set only once a board has been found, so a call made too early does nothing and
  // can be repeated, while later calls can't subscribe the handlers twice.
  if (_subscribed) return;
  Grid::LevelView* board = GameLevelView();
  if (!board) return;
  _subscribed = true;
  engine::Ref<IngameScreen> self(this);
  board->OnLevelCompleted.Subscribe([self] {
    if (IngameScreen* s = self.Get()) s->LevelComplete();
  }, this);
  board->OnLevelFailed.Subscribe([self] {
    if (IngameScreen* s = self.Get()) s->LevelFailed();
  }, this);
  board->OnLevelLoaded.Subscribe([self] {
    if (IngameScreen* s = self.Get()) s->PreviewLevel();
  }, this);
  board->OnLastMovesCompleted.Subscribe([self] {
    if (IngameScreen* s = self.Get()) s->ShowLevelCompletePanel();
  }, this);
  // The win panel must be assigned by the time the board is first found, because the flag keeps
  // later calls from getting here.
  if (LevelCompletePanel* win = levelCompletePanel.Get()) {
    win->OnContinue.Subscribe([self] {
      if (IngameScreen* s = self.Get()) s->ShowTopAndBottomPanels(false);
    }, this);
  }
}

void IngameScreen::Load() {
  Screen::Load();
  // The screen starts with its panels and bars off; PlayLevel brings the bars back once the
  // objective popup has completed.
  if (LevelCompletePanel* win = levelCompletePanel.Get()) win->Disable();
  if (LevelFailedPanel* fail = levelFailedPanel.Get()) fail->Disable();
  if (LevelTopPanel* top = levelTopPanel.Get()) top->Disable();
  if (UI::BoostPanel* boosts = BoostPanel.Get()) boosts->Disable();
  if (WellDonePanel* banner = WellDoneRoot.Get()) banner->gameObject()->SetActive(false);
}

void IngameScreen::PreviewLevel() {
  engine::Ref<IngameScreen> self(this);
  // Interface timing, not a board delay: it elapses under instant play too.
  engine::TweenManager::DelayedCall(PREVIEW_DELAY, [self] {
    UIController* ui = UIController::Instance();
    if (!self || !ui) return;
    if (PopUpSettings* settings = PopUpSettings::Current()) settings->ExternalClose();
    // A level built over one still waiting for its answer (SetLevel, a simulation batch) takes its
    // place: the old popup goes unanswered instead of piling up under the new one.
    const std::vector<engine::Ref<PopUp>> open = UIController::OpenedPopUps();
    // Loops over a copy of the list, so a Close that removes its popup from the controller's list
    // can't invalidate the iteration.
    for (const engine::Ref<PopUp>& entry : open)
      if (auto* previous = dynamic_cast<PopUpLevelObjective*>(entry.Get())) previous->Close();
    PopUpLevelObjective* popup = ui->InstantiatePopUp<PopUpLevelObjective>();
    // The accepted flag is ignored: play starts whichever way the popup completes.
    popup->Open([self](bool /*accepted*/) {
      if (IngameScreen* s = self.Get()) s->PlayLevel();
    });
  }, true);
}

// The bars come first because showing them also sets the footer height and updates the camera, so
// the board has its final framing before the game starts play.
void IngameScreen::PlayLevel() {
  ShowTopAndBottomPanels(true);
  if (UIController* ui = UIController::Instance()) ui->SetLevelInfo();
  if (GameManager* game = GameManager::Instance()) game->PlayLevel();
}

// Starts two delays side by side: the banner after 0.25, and, if moves are left, the last moves
// after 1.4. With the default _lastHurraDelay of 1.8 the banner ends at about 0.25 + 1.8 = 2.05,
// so the last moves begin while it is still up.
void IngameScreen::LevelComplete() {
  if (Celebration* c = celebration.Get()) c->Celebrate();
  SetButtonEnabled(settingsButton.Get(), false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Victory", false, 1.f, 1.f, 0.1f);

  engine::Ref<IngameScreen> self(this);
  auto onBannerComplete = [self] {
    IngameScreen* s = self.Get();
    if (!s) return;
    if (WellDonePanel* banner = s->WellDoneRoot.Get()) banner->gameObject()->SetActive(false);
    if (Celebration* c = s->celebration.Get()) c->StopCelebrate();
    Grid::LevelView* board = GameLevelView();
    // Moves are counted when the banner ends, not when the level was won. At 0 the win panel opens
    // from here; with moves still left it is OnLastMovesCompleted that opens it.
    if (board && board->MovesLeft() == 0) s->ShowLevelCompletePanel();
  };
  Grid::LevelView::DelayedCall(BANNER_DELAY, [self, onBannerComplete] {
    IngameScreen* s = self.Get();
    if (WellDonePanel* banner = s ? s->WellDoneRoot.Get() : nullptr) banner->Show(onBannerComplete, s->_lastHurraDelay);
  });

  Grid::LevelView* board = GameLevelView();
  if (board && board->MovesLeft() > 0) {
    Grid::LevelView::DelayedCall(LAST_MOVES_DELAY, [self] {
      IngameScreen* s = self.Get();
      Grid::LevelView* b = GameLevelView();
      LevelTopPanel* top = s ? s->levelTopPanel.Get() : nullptr;
      engine::Transform* title = top ? top->MoveTitleTransform() : nullptr;
      if (!b || !title) return;
      // The title's own position is the fallback when there is no camera. Otherwise its screen
      // position is projected onto the plane at 0, giving the last moves a starting point in the
      // board's world.
      engine::Vector3 world = title->position();
      CameraRig* rig = CameraRig::Instance();
      if (engine::Camera* camera = rig ? rig->Camera.Get() : nullptr) {
        camera->ScreenPointToPlane(title->position(), world, 0.f);
      }
      b->LastMovesAfterLevelComplete(world, title->gameObject()->GetComponent<engine::TextLabel>());
    });
  }
  if (GameManager* game = GameManager::Instance()) game->SetEditorChangeLevel(false);
}

// Continue stays locked until the panel's show callback has settled the board and recorded the
// win. Hiding the panel leaves the level, so an earlier press would leave before OnLevelCompleted
// had run.
void IngameScreen::ShowLevelCompletePanel() {
  LevelCompletePanel* win = levelCompletePanel.Get();
  if (!win) return;
  if (engine::Button* next = win->continueButton.Get()) next->SetInteractable(false);
  engine::Ref<LevelCompletePanel> panel(win);
  win->Show([panel] {
    if (Grid::LevelView* board = GameLevelView()) board->Stabilize(STABILIZE_ITERATIONS);
    if (GameManager* game = GameManager::Instance()) game->OnLevelCompleted();
    LevelCompletePanel* p = panel.Get();
    if (engine::Button* next = p ? p->continueButton.Get() : nullptr) next->SetInteractable(true);
  });
  // Runs as soon as Show returns, without waiting for the callback above.
  SetButtonEnabled(settingsButton.Get(), true);
}

void IngameScreen::LevelFailed() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Fail", false, 1.f, 1.f, 0.1f);
  Grid::LevelView* board = GameLevelView();
  // A FailCount of 3 or more reloads without asking; up to 2 the panel is shown, which has a first
  // and a second offer to make.
  if (board && board->FailCount > 2) {
    if (GameManager* game = GameManager::Instance()) game->ReloadLevel();
    return;
  }
  if (LevelFailedPanel* fail = levelFailedPanel.Get()) fail->Show();
}

void IngameScreen::ShowTopAndBottomPanels(bool show) {
  LevelTopPanel* top = levelTopPanel.Get();
  UI::BoostPanel* boosts = BoostPanel.Get();
  // Hiding returns early and leaves the footer height as it was; only showing recomputes it.
  if (!show) {
    if (top) top->Hide();
    if (boosts) boosts->Hide();
    return;
  }
  if (top) top->Show();
  if (boosts) boosts->Show();
  AdsManager* ads = AdsManager::Instance();
  // The height is read anew each time the bars are shown. A banner height of 42 gives 92.4, which
  // ChangeFooterHeight cuts to 92; without an ads manager the footer is 0.
  ChangeFooterHeight(ads ? ads->BannerSafeHeight() * FOOTER_BANNER_FACTOR : 0.f);
}

void IngameScreen::ChangeFooterHeight(float newHeight) {
  if (DynamicSafeAreaContainer* area = _safeArea.Get()) {
    engine::RectOffset offset;
    offset.bottom = static_cast<int>(newHeight);
    area->ChangeOffset(offset);
  }
  // Comes after the new offset so that the camera is fitted to the changed area, and runs even
  // when there is no safe area container.
  if (Grid::LevelView* board = GameLevelView()) board->UpdateCamera();
}

// A Ref member missing from this list would go on pointing at the source's object after cloning,
// so a new one has to be added here too.
void IngameScreen::RemapReferences(const engine::CloneMap& map) {
  map.Remap(levelCompletePanel);
  map.Remap(levelFailedPanel);
  map.Remap(levelTopPanel);
  map.Remap(BoostPanel);
  map.Remap(celebration);
  map.Remap(settingsButton);
  map.Remap(WellDoneRoot);
  map.Remap(_boostTutoSetter);
  map.Remap(_gpeTutoSetter);
  map.Remap(_safeArea);
}

}  // namespace UI
