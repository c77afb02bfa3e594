#pragma once
// Recolours a particle effect (every listed system starts in the colour) and plays it.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class ParticleSystem;
}

class FXColorizer : public engine::Component {
  ENGINE_COMPONENT(FXColorizer)

 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _systems;

  FXColorizer() = default;
  FXColorizer(const FXColorizer& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  // Plays the first system, which plays its children with it.
  void ColorizeAndPlay(engine::Color color);
  // Seconds from Play until the last particle of a non-looping effect has died; a looping one
  // answers `fallback`.
  float PlayTime(float fallback = 3.f) const;
};
