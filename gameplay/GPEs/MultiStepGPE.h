#pragma once
// An object that loses a part per hit: each hit plays the current step (an animation, or its
// sprites thrown off) and shakes the parts still to come.

#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "gameplay/GPEs/GPEBase.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace GPEs {

class MultiStepGPE : public GPEBase {
  ENGINE_COMPONENT(MultiStepGPE)

 public:
  struct GPEStep {
    std::string Name;
    bool CanGiggle = false;
    bool EjectSprites = false;
    std::string AnimationName;
    std::string OnStartAnimation;
    // Shaken while the step is still to come.
    engine::Ref<engine::Transform> Root;
    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;
    engine::Ref<engine::ParticleSystem> AssociatedFX;
  };

  std::vector<engine::Ref<engine::Renderer>> _orderedRenderers;
  std::vector<GPEStep> _steps;
  engine::Ref<engine::Animator> _animator;
  engine::Curve _ejectCurve;
  int _currentStep = 0;
  float _torqueForce = 15.f;

  MultiStepGPE() = default;
  MultiStepGPE(const MultiStepGPE& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  bool CanBeHitByColor(TileColor /*color*/) override { return true; }
  void TakeAHit(std::optional<TileColor> color) override;
  // A visual taken again from its pool starts whole, at the first step.
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace GPEs
