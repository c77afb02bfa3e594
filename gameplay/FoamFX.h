#pragma once
// A foam burst driven by an animation: each animation event plays the system with a share of
// its first burst.

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

class FoamFX : public engine::Component {
  ENGINE_COMPONENT(FoamFX)

 public:
  engine::Ref<engine::ParticleSystem> _system;
  float _maxBurst = 0.f;

  FoamFX() = default;
  FoamFX(const FoamFX& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnEnable() override;
  // An animation event: one burst of ratio times the full burst, now.
  void Anim_Play(float ratio);
  // Developer method: plays the object's "Destroy" state.
  void Test();
};
