/*
 * Moves a rocket between two states, armed and flown. Arm hides it at rest and subscribes to the
 * visual's disappearance; that event runs TravelForward, which shows the rocket, starts its flight
 * and drops the subscription.
 */
#include "gameplay/FireworkVisual.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/SpriteVisual.h"

void FireworkVisual::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_pattern);
  map.Remap(_spriteVisual);
}

void FireworkVisual::Start() {
  if (!_armed) Arm();
}

void FireworkVisual::OnDestroy() { Disarm(); }

void FireworkVisual::Disarm() {
  if (SpriteVisual* visual = _spriteVisual.Get()) visual->OnMatchDisappear.Unsubscribe(_token);
  _armed = false;
}

void FireworkVisual::Arm() {
  // Taken at the first arming, before any flight; reading it again later would make the end of a
  // flight the new rest position.
  if (!_restKnown) {
    _restPosition = transform()->localPosition();
    _restKnown = true;
  }
  // A move still running would drag the rocket away from the position set next.
  engine::TweenManager::KillByTarget(transform());
  transform()->SetLocalPosition(_restPosition);
  Disarm();
  if (SpriteVisual* visual = _spriteVisual.Get()) {
    engine::Ref<FireworkVisual> self(this);
    _token = visual->OnMatchDisappear.Subscribe(
        [self] {
          if (FireworkVisual* rocket = self.Get()) rocket->TravelForward();
        },
        this);
    _armed = true;
  }
  gameObject()->SetActive(false);
}

void FireworkVisual::TravelForward() {
  gameObject()->SetActive(true);
  engine::Transform* t = transform();
  engine::TweenManager::KillByTarget(t);
  const float perUnit = _pattern ? _pattern->DelayPerUnit : 0.1f;
  const float distance = static_cast<float>(_distance);
  const engine::Vector3 end = t->position() - t->right() * distance;
  // At 0.1 seconds per unit, 12 units take 1.2 seconds.
  engine::TransformTweens::Move(t, end, perUnit * distance).SetEase(engine::Ease::InSine);
  // Once per arming.
  Disarm();
}
