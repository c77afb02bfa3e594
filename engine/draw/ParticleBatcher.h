#pragma once
// Turns a particle system's live particles into quads: its renderer module's sprite (or a plain
// square) and material, each particle's colour, size and rotation.

#include <vector>

#include "engine/draw/DrawBatch.h"

namespace engine {

class ParticleSystem;

class ParticleBatcher {
 public:
  static void CollectBatches(const ParticleSystem& system, std::vector<DrawBatch>& out);
};

}  // namespace engine
