/*
 * Keeps one goal tile in step with its objective through events. Init subscribes to the objective:
 * each update refreshes the icon and count and plays a bump, and completion pops the tick.
 * Unsubscribe undoes this, both when the tile is bound again and when it is destroyed. The
 * animations share two helpers that first kill any tween on the same transform, so a repeated call
 * restarts cleanly.
 */
#include "ui/ObjectiveDisplay.h"

#include <string>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Objectives/ObjectiveBase.h"

namespace Objectives {

namespace {

// Up to `peak` and back to 1, both steps linked to `linked`.
void Pulse(engine::Transform* t, float peak, float half, engine::Ease up, engine::Ease down, engine::GameObject* linked) {
  engine::TweenManager::KillByTarget(t);
  // A bump may arrive in the middle of another; without this reset it would start from a partly
  // grown scale.
  t->SetLocalScale(engine::Vector3::one);
  // The second step starts only after the first has ended, so it holds Refs and checks that the
  // transform still exists.
  engine::Ref<engine::Transform> life(t);
  engine::Ref<engine::GameObject> link(linked);
  engine::TransformTweens::Scale(t, peak, half).SetEase(up).SetLink(linked).OnComplete([life, link, half, down] {
    if (engine::Transform* tr = life.Get()) engine::TransformTweens::Scale(tr, 1.f, half).SetEase(down).SetLink(link.Get());
  });
}

// From nothing up to 1.5 and back to 1, with the library's default ease, linked to the mark.
void PopMark(engine::GameObject* mark) {
  // The mark may be hidden until now, so it is activated before its tween starts.
  mark->SetActive(true);
  engine::Transform* t = mark->transform();
  engine::TweenManager::KillByTarget(t);
  t->SetLocalScale(engine::Vector3::zero);
  engine::Ref<engine::GameObject> life(mark);
  engine::TransformTweens::Scale(t, 1.5f, 0.25f).SetLink(mark).OnComplete([life] {
    if (engine::GameObject* go = life.Get()) engine::TransformTweens::Scale(go->transform(), 1.f, 0.25f).SetLink(go);
  });
}

}  // namespace

void ObjectiveDisplay::Init(std::shared_ptr<ObjectiveBase> objective, bool enableFX) {
  // Must come before _objective is replaced, because the tokens belong to the old objective's
  // events.
  Unsubscribe();
  _objective = std::move(objective);
  _fxEnabled = enableFX;
  if (_objective) {
    engine::Ref<ObjectiveDisplay> self(this);
    _refreshToken = _objective->OnObjectiveUpdated.Subscribe([self] {
      if (ObjectiveDisplay* d = self.Get()) d->Refresh();
    }, this);
    _bumpToken = _objective->OnObjectiveUpdated.Subscribe([self] {
      if (ObjectiveDisplay* d = self.Get()) d->Bump();
    }, this);
    _winToken = _objective->OnObjectiveCompleted.Subscribe([self] {
      if (ObjectiveDisplay* d = self.Get()) d->SetWin();
    }, this);
  }
  // Becomes null if the tile's transform is not a RectTransform.
  _rect.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  Refresh();
}

void ObjectiveDisplay::Refresh() {
  if (!_objective) return;
  if (engine::Image* image = _image.Get()) image->sprite = _objective->GetSprite();
  if (engine::TextLabel* text = _text.Get()) {
    const int left = _objective->Target - _objective->Current();
    // With a target of 10, a current count of 7 shows "3", while 10 or 12 gives 0 or -2 and shows
    // "?".
    text->text = left <= 0 ? "?" : std::to_string(left);
  }
}

void ObjectiveDisplay::Bump() {
  if (engine::TextLabel* text = _text.Get()) {
    Pulse(text->transform(), 1.2f, 0.2f, engine::Ease::OutBack, engine::Ease::OutQuad, gameObject());
  }
  if (engine::Image* image = _image.Get()) {
    Pulse(image->transform(), 1.2f, 0.2f, engine::Ease::OutBack, engine::Ease::OutQuad, gameObject());
  }
  if (engine::ParticleSystem* fx = _fx.Get(); fx && _fxEnabled) fx->Play();
}

void ObjectiveDisplay::SetWin() {
  if (engine::GameObject* tick = _tickImage.Get()) PopMark(tick);
  if (engine::TextLabel* text = _text.Get()) text->gameObject()->SetActive(false);
}

void ObjectiveDisplay::SetLose() {
  if (engine::GameObject* cross = _crossImage.Get()) PopMark(cross);
}

void ObjectiveDisplay::DisableText() {
  if (engine::TextLabel* text = _text.Get()) text->SetEnabled(false);
}

void ObjectiveDisplay::Unsubscribe() {
  if (!_objective) return;
  _objective->OnObjectiveUpdated.Unsubscribe(_refreshToken);
  _objective->OnObjectiveUpdated.Unsubscribe(_bumpToken);
  _objective->OnObjectiveCompleted.Unsubscribe(_winToken);
  // Cleared so that no stale token outlives its subscription.
  _refreshToken = _bumpToken = _winToken = {};
}

void ObjectiveDisplay::OnDestroy() { Unsubscribe(); }

// Covers the object references only; the objective and its tokens are not remapped, so a cloned
// tile needs its own Init.
void ObjectiveDisplay::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_text);
  map.Remap(_tickImage);
  map.Remap(_crossImage);
  map.Remap(_fx);
  map.Remap(_rect);
}

}  // namespace Objectives
