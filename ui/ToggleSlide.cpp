/*
 * Keeps a switch's look in step with an engine Toggle. Awake subscribes to value changes, Start
 * applies the current value without a tween, and OnDestroy removes the subscription by owner. Both
 * the callback and Start go through Toggle, which either tints and slides or swaps one sprite.
 */
#include "ui/ToggleSlide.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/SoundManager.h"

namespace UI {

namespace {

constexpr float KNOB_X = 50.f;
constexpr float SLIDE_DURATION = 0.25f;

}  // namespace

void ToggleSlide::Awake() {
  engine::Toggle* control = toggle.Get();
  if (!control) return;
  // The callback reaches the component through a Ref and does nothing once that yields null.
  engine::Ref<ToggleSlide> self(this);
  control->onValueChanged.Subscribe(
      [self](bool on) {
        if (ToggleSlide* slide = self.Get()) slide->Toggle(on, true);
      },
      this);
}

void ToggleSlide::Start() {
  if (engine::Toggle* control = toggle.Get()) Toggle(control->isOn(), false);
}

void ToggleSlide::OnDestroy() {
  if (engine::Toggle* control = toggle.Get()) control->onValueChanged.UnsubscribeOwner(this);
}

void ToggleSlide::Toggle(bool on, bool animated) {
  if (useAnimation) {
    const engine::Color color = on ? isOnColor : isOffColor;
    const float x = on ? KNOB_X : -KNOB_X;
    engine::Image* background = toggleBackground.Get();
    engine::Transform* knob = toggleRect.Get();
    if (animated) {
      if (background) {
        // A second flip within 0.25 s would otherwise leave two tweens writing opposite colours to
        // the same image; the knob below needs the same step.
        engine::TweenManager::KillByTarget(background);
        engine::RenderTweens::Color(background, color, SLIDE_DURATION);
      }
      if (knob) {
        engine::TweenManager::KillByTarget(knob);
        engine::TransformTweens::LocalMoveX(knob, x, SLIDE_DURATION).SetEase(engine::Ease::OutBack);
      }
    } else {
      // This writes y and z as 0 while the tween above moves x alone, so the two agree only for a
      // knob resting at y = 0 in its parent.
      if (knob) knob->SetLocalPosition(engine::Vector3(x, 0.f, 0.f));
      if (background) background->color = color;
    }
  } else if (engine::Image* image = toggleImage.Get()) {
    image->sprite = on ? spriteOn : spriteOff;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Click", false, 1.f, 1.f, 0.1f);
}

void ToggleSlide::RemapReferences(const engine::CloneMap& map) {
  map.Remap(toggle);
  map.Remap(toggleImage);
  map.Remap(toggleRect);
  map.Remap(toggleBackground);
}

}  // namespace UI
