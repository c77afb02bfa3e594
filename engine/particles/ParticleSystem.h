#pragma once
// A CPU particle system: emits by rate and bursts, moves particles by their speed and gravity,
// fades and sizes them over their life, and hands them to the backend as quads. Under a
// canvas the canvas draws it in hierarchy order (world units are then screen pixels).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/NotCopied.h"
#include "engine/Vector.h"
#include "engine/particles/Gradient.h"
#include "engine/tween/Curve.h"

namespace engine {

class Material;
class Sprite;

// A constant, or a random value between two constants drawn per particle.
struct MinMaxFloat {
  float min = 0.f;
  float max = 0.f;
  MinMaxFloat() = default;
  MinMaxFloat(float constant) : min(constant), max(constant) {}
  MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  float Evaluate(float random01) const { return min + (max - min) * random01; }
};

struct MinMaxColor {
  Color min = Color::white;
  Color max = Color::white;
  MinMaxColor() = default;
  MinMaxColor(const Color& constant) : min(constant), max(constant) {}
  MinMaxColor(const Color& lo, const Color& hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0.f;
  int count = 10;
  int cycleCount = 1;  // 0 repeats for as long as the system emits
  float repeatInterval = 0.01f;
  float probability = 1.f;
};

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Circle, Box };

struct Particle {
  Vector3 position;  // local or world, by the simulation space
  Vector3 velocity;
  float startLifetime = 1.f;
  float remainingLifetime = 1.f;
  float startSize = 1.f;
  Color startColor = Color::white;
  float rotation = 0.f;  // degrees about z
  float age01() const { return startLifetime > 0.f ? 1.f - remainingLifetime / startLifetime : 1.f; }
};

// One particle as drawn: centre in world space, size in world units.
struct ParticleQuad {
  Vector3 position;
  float size = 1.f;
  float rotation = 0.f;
  Color color = Color::white;
};

class ParticleSystem : public Component {
  ENGINE_COMPONENT_KIND(ParticleSystem, ParticleSystem)
  ENGINE_COMPONENT(ParticleSystem)

 public:
  ParticleSystem() = default;
  ~ParticleSystem() override = default;

  struct MainModule {
    float duration = 5.f;
    bool loop = true;
    MinMaxFloat startLifetime{5.f};
    MinMaxFloat startSpeed{5.f};
    MinMaxFloat startSize{1.f};
    MinMaxFloat startRotation{0.f};
    MinMaxColor startColor;
    float gravityModifier = 0.f;  // times 9.81 units/s² downwards
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxFloat rateOverTime{10.f};
    std::vector<ParticleBurst> bursts;
  };
  // Emits along local +y (the cone opens around it; the circle emits outwards).
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.f;
    float radius = 1.f;
    float arc = 360.f;
    Vector3 scale = Vector3::one;  // box size
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    Curve size;  // factor over the particle's age 0..1
  };
  struct RendererModule {
    Sprite* sprite = nullptr;  // none: a plain square
    Material* material = nullptr;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RendererModule renderer;
  // 0 draws a seed from the engine's generator at each Play.
  unsigned randomSeed = 0;
  // Raised when the system has stopped and its last particle died, with stop action Callback.
  Event<> onStopped;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits now, whatever the state.
  void Emit(int count);
  // Advances by dt seconds (Update does this with the frame's time).
  void Simulate(float dt);

  bool isPlaying() const { return _state == State::Playing; }
  bool isPaused() const { return _state == State::Paused; }
  bool isStopped() const { return _state == State::Stopped && _particles.empty(); }
  bool isEmitting() const;
  // Emitting or any particle alive.
  bool IsAlive() const { return isEmitting() || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float time() const { return _time; }
  const std::vector<Particle>& particles() const { return _particles; }
  // Copies up to `size` live particles (positions in the simulation space) into `out`; returns
  // how many.
  int GetParticles(Particle* out, int size) const;
  // Replaces the live particles by the first `count` of `in`; one whose remaining lifetime is 0
  // or less dies at the next step.
  void SetParticles(const Particle* in, int count);
  void CollectQuads(std::vector<ParticleQuad>& out) const;

  void Awake() override;
  // A disabled system loses its particles; enabled again, it plays again if it plays on awake.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  NotCopied<State> _state{State::Stopped};
  NotCopied<bool> _emitting{false};
  NotCopied<bool> _stopHandled{true};
  NotCopied<bool> _wasDisabled{false};
  NotCopied<float> _time{0.f};
  NotCopied<float> _emitAccumulator{0.f};
  NotCopied<std::vector<int>> _burstFired;
  NotCopied<std::vector<Particle>> _particles;
  NotCopied<std::uint32_t> _rng{1};

  float Random01();
  void EmitOne();
  void AdvanceEmission(float from, float to);
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void OnFinished();
};

}  // namespace engine
