/*
 * Tints and starts a particle effect, and works out how long it runs so a caller can time its
 * clean-up. References that no longer resolve are skipped.
 */
#include "gameplay/FXColorizer.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/particles/ParticleSystem.h"

void FXColorizer::RemapReferences(const engine::CloneMap& map) { map.Remap(_systems); }

void FXColorizer::ColorizeAndPlay(engine::Color color) {
  for (auto& system : _systems) {
    if (engine::ParticleSystem* s = system.Get()) s->main.startColor = engine::MinMaxColor(color);
  }
  if (!_systems.empty()) {
    if (engine::ParticleSystem* first = _systems.front().Get()) first->Play();
  }
}

float FXColorizer::PlayTime(float fallback) const {
  float longest = 0.f;
  for (const auto& system : _systems) {
    const engine::ParticleSystem* s = system.Get();
    if (!s) continue;
    // One looping system makes the whole effect endless.
    if (s->main.loop) return fallback;
    const float speed = s->main.simulationSpeed > 0.f ? s->main.simulationSpeed : 1.f;
    // Duration 2, longest lifetime 1 and speed 2 give 1.5 seconds.
    longest = std::max(longest, (s->main.duration + s->main.startLifetime.max) / speed);
  }
  return longest;
}
