/*
 * Runs particles on the CPU from birth to drawn quad. Update feeds frame time to Simulate, which
 * moves and removes particles, then lets AdvanceEmission create new ones through EmitOne, and
 * calls OnFinished once emission has ended and the last particle is gone. _state and _emitting are
 * separate: a system that does not loop stays Playing after its emission ends, until its particles
 * die.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {
constexpr float GRAVITY = 9.81f;
constexpr float MIN_INTERVAL = 0.0001f;
}  // namespace

// A xorshift generator: a state of 0 would stay 0 for good, so Play never seeds it with 0. The top
// 24 bits fit a float exactly, so the result is at least 0 and below 1.
float ParticleSystem::Random01() {
  _rng ^= _rng << 13;
  _rng ^= _rng >> 17;
  _rng ^= _rng << 5;
  return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // Resuming keeps the clock, the random state and the burst counts; the code below starts a
    // fresh run.
    if (ps._state == State::Paused) {
      ps._state = State::Playing;
      return;
    }
    if (ps._state == State::Playing) return;
    ps._state = State::Playing;
    ps._emitting = true;
    // Arms the stop action again for the end of this run.
    ps._stopHandled = false;
    ps._time = 0.f;
    ps._emitAccumulator = 0.f;
    ps._burstFired.assign(ps.emission.bursts.size(), 0);
    unsigned seed = ps.randomSeed ? ps.randomSeed
                                  : static_cast<unsigned>(Random::Range(1, std::numeric_limits<int>::max()));
    ps._rng = seed ? seed : 1u;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    bool wasRunning = ps._state != State::Stopped || ps._emitting;
    ps._state = State::Stopped;
    ps._emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps._particles.clear();
    // Stopping an idle system must not arm the stop action a second time.
    if (wasRunning) ps._stopHandled = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    if (ps._state == State::Playing) ps._state = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

bool ParticleSystem::isEmitting() const { return _state == State::Playing && _emitting; }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued, and that holds for bursts too.
  if (static_cast<int>(_particles.size()) >= main.maxParticles) return;
  Particle p;
  // Used as they are when the shape is off; a box changes only the position.
  Vector3 pos, dir{0.f, 1.f, 0.f};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Cone: {
        // An angle of 25 spreads directions from -25 to 25 degrees around +y.
        float a = (Random01() * 2.f - 1.f) * shape.angle * Mathf::Deg2Rad;
        dir = {std::sin(a), std::cos(a), 0.f};
        pos = {(Random01() * 2.f - 1.f) * shape.radius, 0.f, 0.f};
        break;
      }
      case ParticleSystemShapeType::Circle: {
        float a = Random01() * shape.arc * Mathf::Deg2Rad;
        dir = {std::cos(a), std::sin(a), 0.f};
        pos = dir * (shape.radius * Random01());
        break;
      }
      case ParticleSystemShapeType::Box:
        pos = {(Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y, 0.f};
        break;
    }
  }
  // Each value takes its own draw in a fixed order; reordering them changes what a given
  // randomSeed produces.
  float speed = main.startSpeed.Evaluate(Random01());
  p.startLifetime = p.remainingLifetime = main.startLifetime.Evaluate(Random01());
  p.startSize = main.startSize.Evaluate(Random01());
  p.rotation = main.startRotation.Evaluate(Random01());
  p.startColor = Color::Lerp(main.startColor.min, main.startColor.max, Random01());
  // World particles take the transform once, at birth, and do not follow it afterwards. Local ones
  // are transformed in CollectQuads at each draw.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
    p.position = transform()->TransformPoint(pos);
    p.velocity = transform()->TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  if (p.startLifetime > 0.f) _particles.push_back(p);
}

// Emits for the stretch from `from` to `to`, in seconds of the current cycle, splitting it where
// the cycle ends. With a looping duration of 5, 4.9 to 5.2 runs as 4.9 to 5, then 0 to 0.2, and
// _time ends at 0.2.
void ParticleSystem::AdvanceEmission(float from, float to) {
  // A zero duration would never use up `to` in the loop below.
  const float duration = Mathf::Max(main.duration, MIN_INTERVAL);
  // The burst list may have changed length since Play.
  if (_burstFired.size() != emission.bursts.size()) _burstFired.resize(emission.bursts.size(), 0);
  for (;;) {
    float end = Mathf::Min(to, duration);
    if (emission.enabled) {
      _emitAccumulator += Mathf::Max(0.f, main.simulationSpeed > 0.f ? emission.rateOverTime.Evaluate(Random01()) : 0.f) *
                          (end - from);
      // The fraction carries over: 10 per second at steps of 0.016 s adds 0.16 each time, so the
      // seventh step reaches 1.12, emits one and keeps 0.12.
      int n = static_cast<int>(std::floor(_emitAccumulator));
      _emitAccumulator -= static_cast<float>(n);
      Emit(n);
      for (std::size_t k = 0; k < emission.bursts.size(); ++k) {
        const ParticleBurst& b = emission.bursts[k];
        float interval = Mathf::Max(b.repeatInterval, MIN_INTERVAL);
        for (;;) {
          int fired = _burstFired[k];
          if (b.cycleCount > 0 && fired >= b.cycleCount) break;
          // Time 1, interval 0.5 and three cycles fire at 1, 1.5 and 2.
          float at = b.time + interval * static_cast<float>(fired);
          // The end is exclusive and `from` inclusive, so a burst on the border between two steps
          // fires in the later one only.
          if (at >= end) break;
          // Counted before the probability draw, so a burst that loses the draw still uses up a
          // cycle.
          _burstFired[k] = fired + 1;
          if (at >= from && (b.probability >= 1.f || Random01() < b.probability)) Emit(b.count);
        }
      }
    }
    if (to < duration) {
      _time = to;
      return;
    }
    if (!main.loop) {
      _time = duration;
      _emitting = false;
      return;
    }
    to -= duration;
    from = 0.f;
    std::fill(_burstFired.begin(), _burstFired.end(), 0);
    if (to <= 0.f) {
      _time = 0.f;
      return;
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  if (_state == State::Paused) return;
  dt *= main.simulationSpeed;
  if (dt > 0.f) {
    Vector3 gravity{0.f, -GRAVITY * main.gravityModifier, 0.f};
    // Local particles move in the transform's axes, so gravity is turned into them to keep pulling
    // down in the world.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
      gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : _particles) {
      p.remainingLifetime -= dt;
      // Velocity changes before position, so a step already moves by the new speed.
      p.velocity += gravity * dt;
      p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
    // Emission comes after the movement, so new particles are not aged in the step that creates
    // them.
    if (isEmitting()) AdvanceEmission(_time, _time + dt);
  }
  // Outside the dt test, so a stopped, empty system finishes even when time stands still.
  if (!_emitting && _particles.empty() && !_stopHandled) OnFinished();
}

int ParticleSystem::GetParticles(Particle* out, int size) const {
  const int count = std::min(size, static_cast<int>(_particles.size()));
  if (count > 0) std::copy_n(_particles.begin(), count, out);
  return std::max(count, 0);
}

void ParticleSystem::SetParticles(const Particle* in, int count) {
  // maxParticles is not applied here; while the list is at or above it, EmitOne adds nothing.
  _particles.assign(in, in + std::max(count, 0));
}

void ParticleSystem::OnFinished() {
  // Both fields are set before the action runs, so a callback that calls Play is not overwritten.
  _stopHandled = true;
  _state = State::Stopped;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable:
      if (gameObject()) gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      if (gameObject()) Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback: onStopped.Invoke(); break;
  }
}

void ParticleSystem::CollectQuads(std::vector<ParticleQuad>& out) const {
  const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local && transform();
  // The absolute x scale alone sizes the particles, so a mirrored transform does not give negative
  // sizes.
  float scale = transform() ? std::fabs(transform()->lossyScale().x) : 1.f;
  for (const Particle& p : _particles) {
    float age = p.age01();
    ParticleQuad q;
    q.position = local ? transform()->TransformPoint(p.position) : p.position;
    q.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(age) : 1.f) * scale;
    q.rotation = p.rotation;
    q.color = p.startColor * (colorOverLifetime.enabled ? colorOverLifetime.color.Evaluate(age) : Color::white);
    out.push_back(q);
  }
}

void ParticleSystem::Awake() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
  // Only an enable that follows a disable restarts here; the first start belongs to Awake.
  if (_wasDisabled && main.playOnAwake) Play(false);
  _wasDisabled = false;
}

void ParticleSystem::OnDisable() {
  _state = State::Stopped;
  _emitting = false;
  // Disabling counts as already handled, so it does not trigger the stop action itself.
  _stopHandled = true;
  _particles.clear();
  _wasDisabled = true;
}

void ParticleSystem::Update() {
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
