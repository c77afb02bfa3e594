#pragma once
// The golf ball's visual: matched, it flies to its goal tile after a delay along its curve and
// stays shown; its two glows follow the path highlight.

#include "engine/tween/Curve.h"
#include "gameplay/FlyVisual.h"

namespace engine {
class SpriteRenderer;
}

class GolfBallVisual : public FlyVisual {
  ENGINE_COMPONENT(GolfBallVisual)

 public:
  float _flyDelay = 1.f;
  engine::Curve _flyCurve;
  engine::Ref<engine::SpriteRenderer> _glow;
  engine::Ref<engine::SpriteRenderer> _innerGlow;

  GolfBallVisual() = default;
  GolfBallVisual(const GolfBallVisual& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void Init(Grid::Item* item) override;
  void OnMatchHighlight(bool state);
  void LateUpdate() override;
};
