/*
 * Plays one-shot particle effects on temporary copies, so that the effect passed in serves as a
 * template and is left untouched.
 */
#include "ui/UIEffects.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"

namespace UI {

void UIEffects::SpawnFX(engine::ParticleSystem* fx, const engine::Vector3& position, engine::Transform* parent,
                        float duration) {
  if (!engine::Alive(fx)) return;
  engine::Transform* under = engine::Alive(parent) ? parent : Root.Get();
  engine::GameObject* copy = engine::Instantiate(fx->gameObject(), position, engine::Quaternion::identity, under);
  engine::ParticleSystem* system = copy->GetComponent<engine::ParticleSystem>();
  if (system) system->Play();
  // The duration alone decides when the copy goes, so one shorter than the effect cuts it off.
  engine::Destroy(copy, duration);
}

void UIEffects::RemapReferences(const engine::CloneMap& map) {
  map.Remap(Root);
  map.Remap(PopOutFX);
}

}  // namespace UI
