#pragma once
// The guided power-up's visual. When its piece fires, the visual leaves the piece and takes off
// as one or more flyers: each rises, picks a cell worth hitting, flies there and hits it (or
// drops its payload power-up on it), then vanishes. Flyers in the air are registered so that the
// board holds back hints and stability while they fly and can finish them when play must settle.

#include <string>
#include <vector>

#include "engine/NotCopied.h"
#include "engine/tween/Tween.h"
#include "gameplay/SpriteVisual.h"

namespace engine {
class SpriteRenderer;
}

namespace Grid {
class CellView;
}

class AutoGuidedPowerUp : public SpriteVisual {
  ENGINE_COMPONENT(AutoGuidedPowerUp)

 public:
  // Flyers launched when the power-up fires.
  int Multiplication = 1;
  // Dropped on the target instead of a plain hit; its pattern also aims the target choice.
  engine::Ref<ItemVisual> Payload;
  engine::Ref<engine::SpriteRenderer> PayLoadSprite;
  // Children, detached when they play.
  engine::Ref<engine::GameObject> TakeOffFX;
  engine::Ref<engine::GameObject> ImpactFX;
  // The launch trigger of the sprite's animator.
  static inline const std::string Launch1 = "Launch";

  AutoGuidedPowerUp() = default;
  AutoGuidedPowerUp(const AutoGuidedPowerUp& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  // Some flyer is in the air.
  static bool CurrentlyFlying();
  // Every flyer in the air delivers at once.
  static void Expedite();
  // Every flyer in the air goes without delivering.
  static void CleanupFlyingAutoguideds();

  float MatchDisappear(float& destroyDelay) override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Reset() override;
  // Clamps to the board's width with half a cell each side.
  float ClampToLevelWidth(float x) const;

  bool IsFlying() const { return _isFlying; }
  Grid::CellView* Target() const { return _target.Get(); }

 private:
  friend struct AutoGuidedTestAccess;

  void Launch(bool scaleUp);
  void SeekAndDestroy();
  void UpdateTarget();
  void FlyToTarget(engine::Vector3 target);
  void FlyHaptics(float duration);
  void OnTargetReached();
  void DestroyTarget();
  void DestroyImmediate();
  // The flyer's own per-frame step: a new target when its own went, a flyer whose flight died
  // goes, and a tilt towards the target.
  void FlightStep();
  Grid::CellView* FindCandidate() const;

  engine::NotCopied<bool> _seekAndDestroy{false};
  engine::NotCopied<bool> _isFlying{false};
  engine::NotCopied<engine::Ref<Grid::CellView>> _target;
  engine::NotCopied<engine::Tween> _flyTween;
  engine::NotCopied<bool> firstFlight{true};
  engine::NotCopied<bool> _targetDestroyed{false};
};
