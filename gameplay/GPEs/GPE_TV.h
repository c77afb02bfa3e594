#pragma once
// A television: each hit plays the current step (an animation, a part thrown off with its
// sparks) and "Hit"; the screen shows an animated picture that animation events change.

#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "gameplay/GPEs/GPEBase.h"

namespace engine {
class Animator;
class Texture;
}  // namespace engine

class ItemVisual;

namespace GPEs {

class GPE_TV : public GPEBase {
  ENGINE_COMPONENT(GPE_TV)

 public:
  struct TVStep {
    std::string AnimationName;
    engine::Ref<engine::Renderer> Ejectable;
    engine::Ref<engine::ParticleSystem> EjectableParticles;
  };

  engine::Curve _ejectCurve;
  engine::Ref<engine::Renderer> _screen;
  engine::Texture* _animatedTexture = nullptr;
  engine::Ref<engine::Transform> _gridRoot;
  std::vector<TVStep> _steps;
  std::vector<engine::Ref<engine::Renderer>> _orderedRenderers;
  int _currentStep = 0;
  engine::Ref<ItemVisual> _visual;
  engine::Ref<engine::Animator> _anim;

  GPE_TV() = default;
  GPE_TV(const GPE_TV& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  bool CanBeHitByColor(TileColor /*color*/) override { return true; }
  void TakeAHit(std::optional<TileColor> color) override;
  // A visual taken again from its pool starts whole, at the first step.
  void OnEnable() override;
  void LateUpdate() override;

  // Animation events.
  void Animator_ChangeTextureFor(engine::Texture* tex);
  void Animator_GlowToWhite();
  void Animator_BreakTheGrid();
  void Animator_GiggleTheGrid();
};

}  // namespace GPEs
