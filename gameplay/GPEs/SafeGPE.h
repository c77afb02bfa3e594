#pragma once
// A safe whose door parts fly off: each hit hides the current step's parts and shows the next
// step, whose ejected parts are thrown off (some after a delay).

#include <optional>
#include <string>
#include <vector>

#include "engine/NotCopied.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "gameplay/GPEs/GPEBase.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace GPEs {

class SafeGPE : public GPEBase {
  ENGINE_COMPONENT(SafeGPE)

 public:
  struct GPEStep {
    std::string Name;
    std::string AnimationName;
    // 0: a random side; otherwise it scales the horizontal throw and its sign picks the side.
    int OverrideEjectDirection = 0;
    float EjectDelay = 0.f;
    std::vector<engine::Ref<engine::SpriteRenderer>> ActivatedSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> EjectedSprites;
    engine::Ref<engine::ParticleSystem> AssociatedFX;
  };

  engine::Curve _ejectCurve;
  std::vector<GPEStep> _steps;
  std::vector<engine::Ref<engine::Renderer>> _renderersInOrder;
  int _currentStep = 0;
  engine::NotCopied<engine::Ref<engine::Animator>> _anim;
  // The last delayed ejection still to come.
  engine::NotCopied<engine::TweenBase> _ejectDelay;

  SafeGPE() = default;
  SafeGPE(const SafeGPE& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  bool CanBeHitByColor(TileColor /*color*/) override { return true; }
  void TakeAHit(std::optional<TileColor> color) override;
  void ShowStep(int step, bool show);
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace GPEs
