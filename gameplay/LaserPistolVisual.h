#pragma once
// The beam of the laser pistol's visual: its length, animated by the visual's animation, places
// the beam's end piece and the line's far point along the visual's own x.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class LaserPistolVisual : public engine::Component {
  ENGINE_COMPONENT(LaserPistolVisual)

 public:
  engine::Ref<engine::Transform> _endStuff;
  engine::Ref<engine::LineRenderer> _line;
  // The beam's length in board units.
  float CurrentY = 0.f;

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
