#pragma once
// Keeps a particle system's particles within a radius of this object: a particle that strays
// farther ends at once, so an endless effect stays where it is placed.

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/particles/ParticleSystem.h"

class InfiniteParticleSystemController : public engine::Component {
  ENGINE_COMPONENT(InfiniteParticleSystemController)

 public:
  engine::NotCopied<engine::Ref<engine::ParticleSystem>> m_System;
  engine::NotCopied<std::vector<engine::Particle>> m_Particles;
  float maxDistance = 1.f;

  InfiniteParticleSystemController() = default;
  InfiniteParticleSystemController(const InfiniteParticleSystemController& other) = default;

  void LateUpdate() override;
};
