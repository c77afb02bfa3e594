/*
 * Plays a television's damage step by step. TakeAHit uses _currentStep to pick the clip, the part
 * and the sparks, then advances it; OnEnable sets it back to zero and undoes the visible damage.
 * The animation clips call back into the Animator_ methods through the event table, and LateUpdate
 * keeps the renderers stacked at the set's place on the board.
 */
#include "gameplay/GPEs/GPE_TV.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationEventTable.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/ItemVisual.h"

namespace GPEs {

namespace {

// The clips name the screen's picture by its sprite name.
const bool registered = [] {
  // This event carries a name while the method takes a texture, so a lambda does the lookup
  // between them; the other handlers are registered directly.
  engine::AnimationEventTable::Register<GPE_TV>(
      "Animator_ChangeTextureFor", std::function<void(GPE_TV&, const engine::AnimationEvent&)>(
                                       [](GPE_TV& tv, const engine::AnimationEvent& e) {
                                         tv.Animator_ChangeTextureFor(engine::SpriteLibrary::GetTexture(e.stringParameter));
                                       }));
  engine::AnimationEventTable::Register("Animator_GlowToWhite", &GPE_TV::Animator_GlowToWhite);
  engine::AnimationEventTable::Register("Animator_BreakTheGrid", &GPE_TV::Animator_BreakTheGrid);
  engine::AnimationEventTable::Register("Animator_GiggleTheGrid", &GPE_TV::Animator_GiggleTheGrid);
  return true;
}();

}  // namespace

void GPE_TV::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_screen);
  map.Remap(_gridRoot);
  map.Remap(_orderedRenderers);
  map.Remap(_visual);
  map.Remap(_anim);
  // The steps hold references of their own, which a clone must point at its own parts; a new
  // reference in TVStep needs a line here too.
  for (TVStep& step : _steps) {
    map.Remap(step.Ejectable);
    map.Remap(step.EjectableParticles);
  }
}

void GPE_TV::OnEnable() {
  (void)registered;
  _visual = gameObject()->GetComponent<ItemVisual>();
  _anim = gameObject()->GetComponent<engine::Animator>();
  if (engine::Animator* anim = _anim.Get()) anim->Rebind();
  _currentStep = 0;
  // Parts thrown off during the last use come back.
  for (TVStep& step : _steps) {
    if (engine::Renderer* r = step.Ejectable.Get()) r->SetEnabled(true);
  }
  if (engine::Transform* grid = _gridRoot.Get()) {
    // Stopped before the reset, or a swing left from the last use would turn the grid again.
    engine::TweenManager::KillByTarget(grid);
    grid->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, 0.f));
  }
  Animator_ChangeTextureFor(_animatedTexture);
}

void GPE_TV::TakeAHit(std::optional<TileColor> /*color*/) {
  ItemVisual* visual = _visual.Get();
  engine::Animator* animator = visual ? visual->Animator.Get() : nullptr;
  // Hits beyond the last step are valid: with three steps the fourth finds _currentStep at 3,
  // skips this block and plays just the Hit state.
  if (_currentStep >= 0 && _currentStep < static_cast<int>(_steps.size())) {
    TVStep& step = _steps[static_cast<size_t>(_currentStep)];
    if (!step.AnimationName.empty() && animator) animator->Play(step.AnimationName, 1);
    if (step.Ejectable) {
      // The sparks go along with the part, because EjectSprites aims and starts them; the branch
      // below serves steps that have sparks but no part.
      EjectSprites(step.Ejectable.Get(), _ejectCurve, step.EjectableParticles.Get(), 0);
    } else if (step.EjectableParticles) {
      step.EjectableParticles->Play();
    }
  }
  if (animator) animator->Play("Hit", 0, 0.f);
  _currentStep += 1;
}

void GPE_TV::LateUpdate() {
  const int order = BoardOrder();
  // Later entries draw over earlier ones: at board order 203, three renderers get 203, 204 and
  // 205. Set every frame, the order follows a moving piece.
  for (size_t i = 0; i < _orderedRenderers.size(); ++i) {
    if (engine::Renderer* r = _orderedRenderers[i].Get()) r->sortingOrder = order + static_cast<int>(i);
  }
}

void GPE_TV::Animator_ChangeTextureFor(engine::Texture* tex) {
  if (engine::Renderer* screen = _screen.Get()) screen->material()->SetTexture(engine::Material::MAIN_TEX, tex);
}

void GPE_TV::Animator_GlowToWhite() {
  ItemVisual* visual = _visual.Get();
  if (engine::Animator* animator = visual ? visual->Animator.Get() : nullptr)
    animator->Play("TV_LightFlickr_NoSignal", 2);
}

void GPE_TV::Animator_BreakTheGrid() {
  engine::Transform* grid = _gridRoot.Get();
  if (!grid) return;
  // Nothing swings it back, so the grid hangs at 50 degrees until OnEnable straightens it.
  engine::TransformTweens::LocalRotate(grid, engine::Vector3(0.f, 0.f, 50.f), 1.5f)
      .SetEase(engine::Ease::OutElastic)
      .SetLink(grid->gameObject());
}

void GPE_TV::Animator_GiggleTheGrid() {
  engine::Transform* grid = _gridRoot.Get();
  if (!grid) return;
  // The current angle serves as the base, so a grid already broken swings about its tilt instead
  // of jumping upright.
  Giggle(grid, 15.f, grid->localEulerAngles().z, 0.2f, engine::CosmeticRandom::value());
}

}  // namespace GPEs
