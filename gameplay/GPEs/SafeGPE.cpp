/*
 * Shows one step of the safe at a time and throws parts off as the steps change. TakeAHit hides
 * the current step, advances _currentStep and shows the next, with ShowStep doing the work both
 * ways. OnEnable drops a pending throw, hides the renderers after the first and shows step 0, so a
 * reused safe starts closed. _ejectDelay links the two: a hit completes a waiting throw, a reset
 * kills it.
 */
#include "gameplay/GPEs/SafeGPE.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"

namespace GPEs {

void SafeGPE::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_renderersInOrder);
  map.Remap(_anim);
  for (GPEStep& step : _steps) {
    map.Remap(step.ActivatedSprites);
    map.Remap(step.EjectedSprites);
    map.Remap(step.AssociatedFX);
  }
}

void SafeGPE::OnEnable() {
  _anim = gameObject()->GetComponent<engine::Animator>();
  if (engine::Animator* anim = _anim.Get()) anim->Rebind();
  _currentStep = 0;
  // A delayed ejection of the last use is not this use's.
  _ejectDelay.Kill();
  _ejectDelay = engine::TweenBase();
  // Starts at 1, so the first renderer is left as it is. ShowStep(0, true) must follow, since it
  // switches the first step's sprites back on.
  for (size_t i = 1; i < _renderersInOrder.size(); ++i) {
    if (engine::Renderer* r = _renderersInOrder[i].Get()) r->SetEnabled(false);
  }
  ShowStep(0, true);
}

void SafeGPE::ShowStep(int step, bool show) {
  // Lets callers pass the index after the last step: with two steps, the second hit hides step 1
  // and then asks for step 2, which does nothing.
  if (step < 0 || step >= static_cast<int>(_steps.size())) return;
  GPEStep& s = _steps[static_cast<size_t>(step)];
  for (auto& sprite : s.ActivatedSprites) {
    if (engine::SpriteRenderer* r = sprite.Get()) r->SetEnabled(show);
  }
  // Hiding ends here, and so does instant play, which needs the activated sprites but no
  // animation, throw or particles.
  if (!show || Grid::LevelView::InstantPlay) return;
  if (!s.AnimationName.empty()) {
    if (engine::Animator* anim = _anim.Get()) anim->Play(s.AnimationName, 1, 0.f);
  }
  for (auto& sprite : s.EjectedSprites) {
    engine::SpriteRenderer* r = sprite.Get();
    if (!r) continue;
    r->SetEnabled(true);
    const int direction = s.OverrideEjectDirection;
    if (s.EjectDelay > 0.f) {
      engine::Ref<engine::SpriteRenderer> held(r);
      engine::Ref<SafeGPE> self(this);
      // The direction is captured by value, so the callback does not depend on the step still
      // being there.
      _ejectDelay = engine::TweenManager::DelayedCall(s.EjectDelay, [held, self, direction] {
        SafeGPE* safe = self.Get();
        if (safe && held) EjectSprites(held.Get(), safe->_ejectCurve, nullptr, direction);
      });
    } else {
      EjectSprites(r, _ejectCurve, nullptr, direction);
    }
  }
  if (s.AssociatedFX) s.AssociatedFX->Play();
}

void SafeGPE::TakeAHit(std::optional<TileColor> /*color*/) {
  // Finishes a waiting throw now, so it does not come after the parts of the step about to be
  // shown.
  if (_ejectDelay.IsPlaying()) _ejectDelay.Complete();
  // Hide first, then show: a sprite listed in both steps ends up visible.
  ShowStep(_currentStep, false);
  _currentStep += 1;
  ShowStep(_currentStep, true);
  if (Grid::LevelView::InstantPlay) return;
  if (engine::Animator* anim = _anim.Get()) anim->Play("Hit", 0, 0.f);
}

void SafeGPE::Update() {
  // Developer tool: wounds every safe without touching the pieces' life points.
  if (engine::Input::GetKeyDown(engine::KeyCode::H)) TakeAHit(TileColor::Green);
}

void SafeGPE::LateUpdate() {
  const int order = BoardOrder();
  for (size_t i = 0; i < _renderersInOrder.size(); ++i) {
    // Order follows the list: with a board order of 20 the entries get 21, 22, 23.
    if (engine::Renderer* r = _renderersInOrder[i].Get()) r->sortingOrder = order + 1 + static_cast<int>(i);
  }
}

}  // namespace GPEs
