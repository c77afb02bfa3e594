/*
 * Turns an animation event's ratio into a particle burst. OnEnable reads the full count from the
 * system, and Anim_Play scales it, writes it back as the first burst and starts the system.
 */
#include "gameplay/FoamFX.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEventTable.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace {

const bool registered = [] {
  // Runs as a constant's initialiser, so no instance has to register the handler.
  engine::AnimationEventTable::Register("Anim_Play", &FoamFX::Anim_Play);
  return true;
}();

}  // namespace

void FoamFX::RemapReferences(const engine::CloneMap& map) { map.Remap(_system); }

void FoamFX::OnEnable() {
  (void)registered;
  engine::ParticleSystem* system = _system.Get();
  if (system && !system->emission.bursts.empty()) _maxBurst = static_cast<float>(system->emission.bursts[0].count);
}

void FoamFX::Anim_Play(float ratio) {
  engine::ParticleSystem* system = _system.Get();
  if (!system) return;
  engine::ParticleBurst burst;
  burst.time = 0.f;
  // Rounds halves away from zero: 10 at ratio 0.25 gives 3.
  burst.count = static_cast<int>(std::lround(_maxBurst * ratio));
  if (system->emission.bursts.empty()) {
    system->emission.bursts.push_back(burst);
  } else {
    system->emission.bursts[0] = burst;
  }
  system->Play();
}

void FoamFX::Test() {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Destroy", 0, 0.f);
}
