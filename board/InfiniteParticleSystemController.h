#pragma once
// Keeps a particle system's particles within a radius of this object: a particle that strays
// farther ends at once, so an endless effect stays where it is placed.

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/particles/ParticleSystem.h"

class InfiniteParticleSystemController : public engine::Component {
  ENGINE_COMPONENT(InfiniteParticleSystemController)

 public:
  engine::Ref<engine::ParticleSystem> m_System;
  std::vector<engine::Particle> m_Particles;
  float maxDistance = 1.f;

  InfiniteParticleSystemController() = default;
  InfiniteParticleSystemController(const InfiniteParticleSystemController& other)
      : engine::Component(other), maxDistance(other.maxDistance) {}

  void LateUpdate() override;
};
