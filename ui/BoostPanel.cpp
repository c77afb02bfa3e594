/*
 * Runs the boost bar: it slides the bar in and out, holds the one current selection and keeps
 * buttons, information box and dimming in step with it. A button's tap enters through SelectBoost,
 * which records the boost and calls ShowBoost; that calls SelectButton, which tells the boost
 * controller. The controller's use and cancel events come back to ShowBoost(false), the common way
 * out of a selection. These calls can nest, so _currentBoost is what tells whether anything is
 * left to undo.
 */
#include "ui/BoostPanel.h"

#include <stdexcept>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "ui/BoostButton.h"
#include "ui/GridDisplay.h"

namespace UI {

namespace {

// The slide and the fade share this length, so they end together.
constexpr float SLIDE_DURATION = 0.2f;
constexpr float UNDIM_DURATION = 0.2f;
// The board stays on its own layer, its faded background just behind it.
constexpr const char* FOREGROUND_LAYER = "Default";
constexpr float FOREGROUND_Z = 1.f;

::BoostController* Boosts() {
  GameManager* game = GameManager::Instance();
  return game ? game->BoostController.Get() : nullptr;
}

}  // namespace

// Asked again on each show and hide, because the answer belongs to the controller; without a game
// manager or a controller it is false.
bool BoostPanel::BoostEnabled() {
  ::BoostController* boosts = Boosts();
  return boosts && boosts->BoostEnabled();
}

// Empty slots are skipped, so before InitBoostButtons has filled the array this does nothing.
template <class F>
void BoostPanel::ForEachButton(F&& f) const {
  for (const engine::Ref<BoostButton>& button : _allButtons) {
    if (BoostButton* b = button.Get()) f(*b);
  }
}

void BoostPanel::Init() {
  // Leaves _isInitialized false, so a later OnHide has nothing to do.
  if (!BoostEnabled()) return;
  Panel::Init();
  _isInitialized = true;
  engine::GameObject* body = panel.Get();
  auto* rt = body ? dynamic_cast<engine::RectTransform*>(body->transform()) : nullptr;
  if (!rt) throw std::runtime_error("The boost bar's body needs a RectTransform");
  // The resting height is read once, before OnShow first moves the bar. With a resting y of 0 and
  // a height of 300, the bar hides at -300, exactly its own height lower.
  _inPos = rt->localPosition().y;
  _outPos = _inPos - rt->rect().height;
  if (engine::GameObject* info = boostInfo.Get()) info->SetActive(false);

  engine::Ref<BoostPanel> self(this);
  if (::BoostController* boosts = Boosts()) {
    boosts->OnUseBoost.Subscribe([self](::BoostName name) {
      BoostPanel* bar = self.Get();
      if (!bar) return;
      // The free mark goes before ShowBoost, whose UpdateButton call would otherwise show the free
      // label again instead of the count.
      if (BoostButton* button = bar->GetBoostButton(name)) button->SetIsFree(false);
      bar->ShowBoost(false);
    }, this);
    boosts->OnCancelBoost.Subscribe([self] {
      if (BoostPanel* bar = self.Get()) bar->ShowBoost(false);
    }, this);
    boosts->OnUpdateBoost.Subscribe([self](::BoostName name) {
      BoostPanel* bar = self.Get();
      if (BoostButton* button = bar ? bar->GetBoostButton(name) : nullptr) button->UpdateButton();
    }, this);
    boosts->OnLockBoost.Subscribe([self] {
      if (BoostPanel* bar = self.Get()) bar->ForEachButton([](BoostButton& b) { b.Enable(false); });
    }, this);
    boosts->OnUnlockBoost.Subscribe([self] {
      if (BoostPanel* bar = self.Get()) bar->ForEachButton([](BoostButton& b) { b.Enable(true); });
    }, this);
  }
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelCompleted.Subscribe([self] {
      // At the level's end each button gives back a free boost that was not used.
      if (BoostPanel* bar = self.Get()) bar->ForEachButton([](BoostButton& b) { b.CheckUnusedFree(); });
    }, this);
  }
  InitBoostButtons();
}

void BoostPanel::InitBoostButtons() {
  // The order must match the values of BoostName, since the array is indexed by them here and in
  // GetBoostButton.
  _allButtons = {hammerButton, laserPistolButton, rocketButton, tornadoButton};
  ::BoostController* boosts = Boosts();
  for (int i = 0; i < BOOST_COUNT; ++i) {
    BoostButton* button = _allButtons[i].Get();
    const BoostController::BoostData* data = boosts ? boosts->GetBoostData(static_cast<::BoostName>(i)) : nullptr;
    // A missing button is allowed, but a button that is there must have a record.
    if (!button) continue;
    if (!data) throw std::logic_error("No boost record for " + ToString(static_cast<::BoostName>(i)));
    button->Init(*data);
  }
}

void BoostPanel::OnShow() {
  if (!BoostEnabled()) return;
  gameObject()->SetActive(true);
  // Init has to run before the bar is moved, because it measures the resting position from the
  // transform.
  if (!_isInit) Init();
  engine::Transform* t = panel->transform();
  // Stops a slide that is still running, or two tweens would move the same transform.
  engine::TweenManager::KillByTarget(t);
  t->SetLocalPosition({0.f, _outPos, 0.f});
  engine::TransformTweens::LocalMoveY(t, _inPos, SLIDE_DURATION).SetEase(engine::Ease::OutQuad);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, SLIDE_DURATION);
  }
}

void BoostPanel::OnHide() {
  if (!_isInitialized) return;
  if (!BoostEnabled()) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Transform* t = panel->transform();
  engine::TweenManager::KillByTarget(t);
  engine::Ref<engine::GameObject> self(gameObject());
  // The object is switched off only when the slide is over; doing it at once would cut the slide
  // short.
  engine::TransformTweens::LocalMoveY(t, _outPos, SLIDE_DURATION).SetEase(engine::Ease::InQuad).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    engine::RenderTweens::Fade(group, 0.f, SLIDE_DURATION);
  }
}

// Works as a toggle: while any boost is selected, a call cancels it and does not select the one
// passed in.
void BoostPanel::SelectBoost(::BoostName boost) {
  if (_currentBoost) {
    ShowBoost(false);
    return;
  }
  // Set before ShowBoost, because SelectButton and ShowBoost both read it.
  _currentBoost = boost;
  ShowBoost(true);
  ForEachButton([boost](BoostButton& b) { b.TryEnable(boost); });
}

void BoostPanel::ShowBoost(bool show) {
  SelectButton(show);
  if (engine::GameObject* info = boostInfo.Get()) info->SetActive(show);
  GridDisplay* grid = GridDisplay::Instance();
  if (!show) {
    if (grid) grid->Reset(UNDIM_DURATION);
    // Makes up for TryEnable, which had disabled every button but the selected one.
    ForEachButton([](BoostButton& b) { b.Enable(true); });
    return;
  }
  if (!_currentBoost) return;
  const ::BoostName current = *_currentBoost;
  if (grid) {
    grid->SetForeground(FOREGROUND_LAYER, FOREGROUND_Z);
    grid->DimUI();
  }
  ::BoostController* boosts = Boosts();
  if (const BoostController::BoostData* data = boosts ? boosts->GetBoostData(current) : nullptr) {
    if (engine::Image* icon = boostIcon.Get()) icon->sprite = data->Sprite;
    if (engine::TextLabel* name = boostNameText.Get()) name->text = data->DisplayName;
    if (engine::TextLabel* text = boostInfoText.Get()) text->text = data->TutoDescription;
  }
  // Only the selected button still takes taps, and its next tap cancels.
  ForEachButton([current](BoostButton& b) { b.TryEnable(current); });
}

// Selecting resets the look of the buttons and hands the boost to the controller. Unselecting
// cancels at the controller, then restores the button and clears the selection.
void BoostPanel::SelectButton(bool select) {
  ::BoostController* boosts = Boosts();
  if (select) {
    ForEachButton([](BoostButton& b) { b.UnselectVisually(); });
    if (boosts && _currentBoost) boosts->SelectBoost(*_currentBoost);
    return;
  }
  // When the board still had a boost, its cancel event comes back here first.
  if (boosts) boosts->CancelBoost();
  // After a nested call through the cancel event the selection is already cleared, and the outer
  // call stops here.
  if (!_currentBoost) return;
  if (BoostButton* button = GetBoostButton(*_currentBoost)) {
    // UpdateButton brings back the free label that SelectVisually hid; Unselect then restores the
    // rest. Unselect cancels once more while _currentBoost is still set, so the chain relies on a
    // cancel with no boost held raising no event.
    button->UpdateButton();
    button->Unselect();
  }
  _currentBoost.reset();
}

BoostButton* BoostPanel::GetBoostButton(::BoostName boostName) const {
  const int i = static_cast<int>(boostName);
  // Values from 0 to BOOST_COUNT - 1 are valid; others give null, as does an empty slot.
  if (i < 0 || i >= BOOST_COUNT) return nullptr;
  return _allButtons[i].Get();
}

void BoostPanel::AllButtonsInteractable(bool interactable) {
  ForEachButton([interactable](BoostButton& b) { b.SetInteractable(interactable); });
}

void BoostPanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(hammerButton);
  map.Remap(laserPistolButton);
  map.Remap(rocketButton);
  map.Remap(tornadoButton);
  map.Remap(boostInfo);
  map.Remap(boostIcon);
  map.Remap(boostNameText);
  map.Remap(boostInfoText);
  map.Remap(TornadoPanel);
  map.Remap(TornadoActionButton);
  // The array holds its own references to the four buttons, so it is remapped as well.
  for (engine::Ref<BoostButton>& button : _allButtons) map.Remap(button);
}

}  // namespace UI
