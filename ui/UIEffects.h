#pragma once
// Spawns short-lived particle effects inside the interface (pops, sparkles).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace UI {

class UIEffects : public engine::Component {
  ENGINE_COMPONENT(UIEffects)

 public:
  // Default parent of spawned effects.
  engine::Ref<engine::Transform> Root;
  // The common pop.
  engine::Ref<engine::ParticleSystem> PopOutFX;

  // Copies fx at a world position under parent (Root when parent is missing or gone), plays
  // it and destroys the copy duration seconds later.
  void SpawnFX(engine::ParticleSystem* fx, const engine::Vector3& position, engine::Transform* parent,
               float duration);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
