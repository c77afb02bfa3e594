/*
 * Drives one power-up choice from its setup calls, its button and the clock. Init or InitInfinite
 * sets the look and stock; SetLocked and SetBlocked then store a message that OnClick shows
 * instead of switching the choice. Refresh derives the background and the two selection roots from
 * IsOn, which a free period forces to true. Update ends that period and hands the choice back to
 * its stock.
 */
#include "ui/OptionalPUToggle.h"

#include "engine/CloneMap.h"
#include "engine/draw/Sprite.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "ui/FlyToUIAnimations.h"

namespace UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

// Shared by both setups. It enables the image again, which SetLocked may have disabled, and picks
// the badge by stock: 3 gives the positive sprite, 0 the zero one.
void OptionalPUToggle::ShowCount(engine::Sprite* sprite, int count) {
  if (engine::Image* image = _image.Get()) {
    image->SetEnabled(true);
    image->sprite = sprite;
  }
  if (engine::TextLabel* amount = _amountText.Get()) amount->text = std::to_string(count);
  if (engine::Image* badge = _amountBackground.Get()) badge->sprite = count > 0 ? _amountPositiveSprite : _amountZeroSprite;
}

void OptionalPUToggle::Awake() {
  // The choice's own button; a copy's button starts with no listener of its own.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    engine::Ref<OptionalPUToggle> self(this);
    // The listener holds a Ref rather than a bare this, so a tap that outlives the component finds
    // nothing to call.
    button->onClick.Subscribe([self] {
      if (OptionalPUToggle* t = self.Get()) t->OnClick();
    }, this);
  }
}

void OptionalPUToggle::Init(engine::Sprite* sprite, int count) {
  SetShown(_infiniteRoot, false);
  // Clears the lock's look only; _blocking keeps its value, so a lock or block is applied after
  // the setup.
  SetShown(_lockRoot, false);
  ShowCount(sprite, count);
  if (engine::Image* tick = _tickImage.Get()) tick->sprite = _tickSprite;
  _canClick = count > 0;
  Refresh();
}

void OptionalPUToggle::InitInfinite(engine::Sprite* sprite, int count, const DateTime& end) {
  _infinite = true;
  _infiniteTime = end;
  // Kept because Update needs the stock when the period ends, long after this call has returned.
  _count = count;
  ShowCount(sprite, count);
  if (engine::Image* tick = _tickImage.Get()) tick->sprite = _inifiniteSprite;
  SetShown(_infiniteRoot, true);
  SetShown(_lockRoot, false);
  Refresh();
}

void OptionalPUToggle::SetLocked() {
  GameManager* game = GameManager::Instance();
  const int level = game ? game->ApparitionValues()->StartingPowerUpEnableLevel : 0;
  // The pair is the block flag and the text for taps. Without a GameManager the level falls back
  // to 0.
  _blocking = {true, engine::Format("Reach level {0} to unlock", level)};
  if (engine::Image* image = _image.Get()) image->SetEnabled(false);
  SetShown(_lockRoot, true);
  if (engine::Image* tick = _tickImage.Get()) tick->gameObject()->SetActive(false);
  SetShown(_infiniteRoot, false);
  // Both roots go off, a state Refresh cannot produce since it turns exactly one of them on.
  SetShown(_unselectedRoot, false);
  SetShown(_selectedRoot, false);
}

void OptionalPUToggle::SetBlocked(const std::string& message) { _blocking = {true, message}; }

void OptionalPUToggle::OnClick() {
  // During a free period a tap changes nothing, so _isOn still holds its earlier value when the
  // period ends.
  if (!_canClick || _infinite) return;
  if (_blocking.first) {
    if (FlyToUIAnimations* fly = FlyToUIAnimations::Instance()) fly->ShowPoppingMessage(_blocking.second);
    return;
  }
  _isOn = !_isOn;
  Refresh();
}

void OptionalPUToggle::Refresh() {
  if (engine::Image* background = _background.Get()) background->sprite = IsOn() ? _backgroundValid : _backgroundBase;
  SetShown(_selectedRoot, IsOn());
  SetShown(_unselectedRoot, !IsOn());
}

void OptionalPUToggle::Update() {
  if (!_infinite) return;
  const DateTime now = DateTime::UtcNow();
  if (engine::TextLabel* timer = _infiniteTimer.Get()) timer->text = ExtensionMethods::GetRemainingTimeString(_infiniteTime - now);
  if (_infiniteTime < now) {
    // From now on a normal choice: it takes taps only with something in stock.
    _infinite = false;
    // With 2 in stock the choice takes taps again; with 0 it stays inert. Clearing _infinite first
    // lets Refresh draw the plain _isOn state.
    _canClick = _count > 0;
    SetShown(_infiniteRoot, false);
    Refresh();
  }
}

// Points a copy's references at its own parts. The sprites are plain pointers and are not
// remapped.
void OptionalPUToggle::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_background);
  map.Remap(_amountBackground);
  map.Remap(_tickImage);
  map.Remap(_amountText);
  map.Remap(_selectedRoot);
  map.Remap(_unselectedRoot);
  map.Remap(_infiniteRoot);
  map.Remap(_infiniteTimer);
  map.Remap(_lockRoot);
}

}  // namespace UI
