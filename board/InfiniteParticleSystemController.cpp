/*
 * After the frame's updates, copies the live particles into a reused buffer, ends those beyond
 * maxDistance and writes them back.
 */
#include "board/InfiniteParticleSystemController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void InfiniteParticleSystemController::LateUpdate() {
  if (!m_System) m_System = gameObject()->GetComponent<engine::ParticleSystem>();
  engine::ParticleSystem* system = m_System.Get();
  if (!system) return;
  // A negative maxParticles counts as zero. The buffer grows but does not shrink.
  const size_t capacity = static_cast<size_t>(std::max(system->main.maxParticles, 0));
  if (m_Particles.size() < capacity) m_Particles.resize(capacity);
  const int count = system->GetParticles(m_Particles.data(), static_cast<int>(m_Particles.size()));
  const engine::Vector3 centre = transform()->position();
  const bool local = system->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
  for (int i = 0; i < count; ++i) {
    engine::Particle& p = m_Particles[static_cast<size_t>(i)];
    // Distances are compared in world space, so a locally simulated position is converted first;
    // the particle's own position stays as it was.
    const engine::Vector3 world = local ? system->transform()->TransformPoint(p.position) : p.position;
    if (engine::Vector3::Distance(world, centre) > maxDistance) p.remainingLifetime = 0.f;
  }
  system->SetParticles(m_Particles.data(), count);
}
