/*
 * Runs one boost button: its look, its lock, its count and what a tap does. Init binds the button
 * to a boost record and must come first, because UpdateButton does nothing until then. A tap
 * toggles the selection: selecting goes through the bar, which tells the board's boost controller,
 * and cancelling goes to the controller directly. The controller owns the counts, and the save's
 * level index decides the lock. UpdateButton reads both again each time it runs.
 */
#include "ui/BoostButton.h"

#include <string>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/ApparitionValues.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "ui/BoostPanel.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/IngameScreen.h"
#include "ui/UIController.h"

namespace UI {

namespace {

constexpr const char* CANNOT_USE = "You cannot use Power-ups at this time";

::BoostController* Boosts() {
  GameManager* game = GameManager::Instance();
  return game ? game->BoostController.Get() : nullptr;
}

// An empty reference is skipped, so a button set up without some of its parts still works.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Takes any component and switches the whole object it sits on, not just the component.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->gameObject()->SetActive(active);
}

}  // namespace

// Can be called again with another record: the old click handler is removed before a new one is
// added, so one tap never runs OnTap twice.
void BoostButton::Init(const BoostController::BoostData& data) {
  _boostData = data;
  _button.Reset(gameObject()->GetComponent<engine::Button>());
  engine::Button* button = _button.Get();
  _buttonImage.Reset(button ? dynamic_cast<engine::Image*>(button->targetGraphic.Get()) : nullptr);
  if (engine::Image* icon = boostImage.Get()) {
    // The icon's own material is kept as the dimmable one; SetDimmable later puts it on the other
    // images too.
    _dimmableMaterial = icon->material;
    icon->sprite = data.Sprite;
  }
  if (button) {
    button->onClick.UnsubscribeOwner(this);
    engine::Ref<BoostButton> self(this);
    button->onClick.Subscribe([self] {
      if (BoostButton* b = self.Get()) b->OnTap();
    }, this);
  }
  // Must be set before UpdateButton, which returns early without it. Unselect runs before
  // _isUnlocked is known, and UpdateButton then corrects the count panel.
  _initialized = true;
  Unselect();
  UpdateButton();
}

void BoostButton::OnEnable() { UpdateButton(); }

void BoostButton::UpdateButton() {
  if (!_initialized) return;
  GameManager* game = GameManager::Instance();
  ::BoostController* boosts = Boosts();
  if (!game || !game->Save() || !boosts) return;
  const std::optional<std::string> level = game->ApparitionValues()->GetBoostApparitionLevel(_boostData.Boost);
  // A boost without an introduction level gets index 0. With an introduction at index 12, a save
  // at 11 shows the lock and a save at 12 opens the button.
  const int unlockLevel = level ? game->GetLevelIndex(*level) : 0;
  _isUnlocked = game->Save()->LevelIndex >= unlockLevel;
  if (!_isUnlocked) {
    SetActive(numberPanel, false);
    SetActive(_lockImage, true);
    SetActive(boostImage, false);
    SetActive(_freeTextObj, false);
    return;
  }
  const int count = boosts->GetBoostNumber(_boostData.Boost);
  if (engine::TextLabel* text = numberText.Get()) text->text = std::to_string(count);
  // The count alone decides here, so a refresh also replaces whatever SetInteractable set before.
  if (engine::Button* button = _button.Get()) button->SetInteractable(count > 0);
  if (engine::Image* badge = NumberImage.Get()) badge->sprite = count > 0 ? EnabledSprite : DisabledSprite;
  SetActive(numberPanel, true);
  SetActive(boostImage, true);
  SetActive(_lockImage, false);
  // Comes last because it overrides the count panel switched on above: a free boost shows its
  // label instead of its number.
  ShowFree(_isFree);
}

// Toggles the selection. The boost is taken only on a stable board that has a colour item and is
// not in a tutorial; otherwise the button falls back to unselected.
void BoostButton::OnTap() {
  if (_isClicking || !_isUnlocked) return;
  OnClick.Invoke();
  _isClicking = true;
  engine::Ref<BoostButton> self(this);
  // The reference is checked when the delay ends, since the button may be gone by then.
  engine::TweenManager::DelayedCall(CLICK_GUARD, [self] {
    if (BoostButton* b = self.Get()) b->_isClicking = false;
  }, true);

  _isSelected = !_isSelected;
  if (!_isSelected) {
    Unselect();
    return;
  }
  Grid::LevelView* board = GameLevelView();
  const bool stable = board && board->IsBoardStable();
  if (stable && board->LevelHasColorItem() && !board->IsInTuto()) {
    UIController* ui = UIController::Instance();
    IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
    if (BoostPanel* bar = screen ? screen->BoostPanel.Get() : nullptr) bar->SelectBoost(_boostData.Boost);
    // Must follow SelectBoost, which runs UnselectVisually on the bar's buttons, this one
    // included, and would undo this look.
    SelectVisually(false);
    return;
  }
  // A moving board refuses without a word.
  if (stable) {
    if (FlyToUIAnimations* fly = FlyToUIAnimations::Instance()) fly->ShowPoppingMessage(CANNOT_USE);
  }
  Unselect();
}

void BoostButton::SetDimmable(bool dimmable) {
  // Null takes the images off the dimmable material, so that dimming it leaves them bright.
  engine::Material* material = dimmable ? _dimmableMaterial : nullptr;
  for (engine::Image* image : {boostImage.Get(), _buttonImage.Get(), _lockImage.Get(), _freeImage.Get()}) {
    if (!image) continue;
    image->material = material;
    image->SetMaterialDirty();
  }
}

void BoostButton::SelectVisually(bool forceFree) {
  SetDimmable(false);
  SetActive(numberPanel, false);
  SetActive(_freeTextObj, forceFree);
  if (engine::TextLabel* text = _freeText.Get()) {
    text->material = forceFree ? _materialPresetDefaultFreeText : _materialPresetDimmableFreeText;
  }
}

// Restores the look only: _isSelected stays as it is, and the free label is not switched back on.
// UpdateButton does that through ShowFree.
void BoostButton::UnselectVisually() {
  SetDimmable(true);
  SetActive(numberPanel, !_isFree && _isUnlocked);
  if (engine::TextLabel* text = _freeText.Get()) text->material = _materialPresetDimmableFreeText;
}

void BoostButton::Unselect() {
  _isSelected = false;
  // The controller's cancel event can lead through the bar back to this method; _isSelected is
  // already false by then.
  if (::BoostController* boosts = Boosts()) boosts->CancelBoost();
  UnselectVisually();
}

// Label and count panel exclude each other. The lock is not looked at here, so callers have to
// deal with it.
void BoostButton::ShowFree(bool show) {
  SetActive(_freeTextObj, show);
  SetActive(numberPanel, !show);
}

void BoostButton::CheckUnusedFree() {
  if (!_isFree) return;
  // Cleared first, so that UnselectVisually brings the count panel back and a second call takes
  // nothing more away.
  _isFree = false;
  ShowFree(false);
  Unselect();
  if (::BoostController* boosts = Boosts()) boosts->RemoveBoost(_boostData.Boost, 1);
}

bool BoostButton::Interactable() const {
  engine::Button* button = _button.Get();
  return button && button->interactable();
}

void BoostButton::SetInteractable(bool interactable) {
  engine::Button* button = _button.Get();
  if (!button) return;
  if (!interactable) {
    button->SetInteractable(false);
    return;
  }
  // Never offers a boost with no count left.
  ::BoostController* boosts = Boosts();
  // When the condition fails the button keeps its present state; it is not switched off.
  if (_isUnlocked && boosts && boosts->GetBoostNumber(_boostData.Boost) > 0) button->SetInteractable(true);
}

void BoostButton::Enable(bool enable) {
  if (engine::Button* button = _button.Get()) button->SetEnabled(enable);
}

void BoostButton::TryEnable(::BoostName boost) { Enable(boost == _boostData.Boost); }

// Points a copied button at its own parts. A new reference to a part of the button has to be added
// here as well.
void BoostButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(numberText);
  map.Remap(numberPanel);
  map.Remap(boostImage);
  map.Remap(NumberImage);
  map.Remap(_button);
  map.Remap(_buttonImage);
  map.Remap(_lockImage);
  map.Remap(_freeImage);
  map.Remap(_freeTextObj);
  map.Remap(_freeText);
}

}  // namespace UI
