/*
 * Takes an object through its list of steps, one per hit, with _currentStep as the state shared by
 * hits and resets. TakeAHit plays the current step, shakes the later ones that allow it, then
 * moves the index on and starts the next step. OnEnable returns the index to 0 and puts sprites,
 * roots and animator back to their starting state. LateUpdate writes the draw order again each
 * frame.
 */
#include "gameplay/GPEs/MultiStepGPE.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"

namespace GPEs {

namespace {

// Passed to Animator::Play as the start point, so one set of Play calls serves both normal and
// instant play.
float StartTime() { return Grid::LevelView::InstantPlay ? 1.f : 0.f; }

}  // namespace

void MultiStepGPE::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_orderedRenderers);
  map.Remap(_animator);
  for (GPEStep& step : _steps) {
    map.Remap(step.Root);
    map.Remap(step.Sprites);
    map.Remap(step.AssociatedFX);
  }
}

void MultiStepGPE::OnEnable() {
  _currentStep = 0;
  for (GPEStep& step : _steps) {
    for (auto& sprite : step.Sprites) {
      if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
    }
    if (engine::Transform* root = step.Root.Get()) {
      // Killed before the angles are zeroed; a shake still running from the last use would turn
      // the root again.
      engine::TweenManager::KillByTarget(root);
      root->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, 0.f));
    }
  }
  if (engine::Animator* animator = _animator.Get()) animator->Rebind();
}

// With three steps and _currentStep 0, a hit plays step 0, shakes 1 and 2 where CanGiggle is set,
// and leaves the index at 1. Beyond the last step the loop has nothing to visit.
void MultiStepGPE::TakeAHit(std::optional<TileColor> /*color*/) {
  const int k = _currentStep;
  const bool instant = Grid::LevelView::InstantPlay;
  engine::Animator* animator = _animator.Get();
  for (int i = k; i < static_cast<int>(_steps.size()); ++i) {
    GPEStep& step = _steps[static_cast<size_t>(i)];
    if (i == k) {
      // An animation name wins over EjectSprites: a step with both set only plays its animation.
      if (!step.AnimationName.empty()) {
        if (animator) animator->Play(step.AnimationName, 1, StartTime());
      } else if (step.EjectSprites && !instant && !step.Sprites.empty()) {
        for (auto& sprite : step.Sprites) EjectSprites(sprite.Get(), _ejectCurve, nullptr, 0);
      }
      if (step.AssociatedFX && !instant) step.AssociatedFX->Play();
    } else if (step.CanGiggle) {
      Giggle(step.Root.Get(), _torqueForce, 0.f, 0.2f, engine::CosmeticRandom::value());
    }
  }
  _currentStep = k + 1;
  // The hit that uses up the last step stops here, so no "Hit" plays for it.
  if (_currentStep >= static_cast<int>(_steps.size())) return;
  const GPEStep& next = _steps[static_cast<size_t>(_currentStep)];
  if (animator && !next.OnStartAnimation.empty()) animator->Play(next.OnStartAnimation, 1, StartTime());
  if (animator) animator->Play("Hit", 0, StartTime());
}

void MultiStepGPE::Update() {
  // Developer tool: wounds every multi-step element without touching the pieces' life points.
  if (engine::Input::GetKeyDown(engine::KeyCode::F)) TakeAHit(TileColor::Green);
}

void MultiStepGPE::LateUpdate() {
  const int order = BoardOrder();
  for (size_t i = 0; i < _orderedRenderers.size(); ++i) {
    // Later entries draw over earlier ones: a board order of 40 gives 41, 42, 43. An empty entry
    // still uses up its number.
    if (engine::Renderer* r = _orderedRenderers[i].Get()) r->sortingOrder = order + 1 + static_cast<int>(i);
  }
}

}  // namespace GPEs
