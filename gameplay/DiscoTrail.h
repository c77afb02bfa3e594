#pragma once
// The coloured trail of a disco-ball line: its trails blend from the line's colour to a paler
// one and shrink to nothing over the line's travel.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace Grid {

class DiscoTrail : public engine::Component {
  ENGINE_COMPONENT(DiscoTrail)

 public:
  std::vector<engine::Ref<engine::TrailRenderer>> _trails;
  // The full trail time, seconds.
  float _duration = 0.5f;
  engine::Ref<engine::SpriteRenderer> _baseSprite;
  engine::Ref<engine::SpriteRenderer> _glowSprite;

  DiscoTrail() = default;
  DiscoTrail(const DiscoTrail& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void Init(float duration, engine::Color col);
  // The same hue and value with 0.6 of the saturation, opaque.
  static engine::Color BaseColor(engine::Color col);
};

}  // namespace Grid
