#pragma once
// A damped spring on one float, stepped at a fixed rate on the unscaled clock so that its motion
// does not depend on the frame rate. The owner calls Integrate every frame and shows Value, which
// trails the simulated value by one step. Defined here: every face steps two of them a frame.

#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"

class SpringFloat {
 public:
  static constexpr float TIMESTEP = 0.05f;

  float minValue = -1.f;
  float maxValue = 1.f;
  float minVel = -1.f;
  float maxVel = 1.f;
  float stifness = 1.f;
  float damping = 0.1f;
  float reference = 0.f;

  // At most one step per call, however late the call.
  void Integrate() {
    const float now = engine::Time::unscaledTime();
    if (now <= _lastStep + TIMESTEP) return;
    _lastStep = now;
    _prevValue2 = _prevValue;
    _prevValue = _value;
    _velocity = engine::Mathf::Clamp(_velocity - (_value - reference) * stifness, minVel, maxVel);
    _value = engine::Mathf::Clamp(_value + (_velocity + _extraforce) * TIMESTEP, minValue, maxValue);
    const float loss = damping * TIMESTEP;
    _velocity = Decay(_velocity, loss);
    _extraforce = Decay(_extraforce, loss);
  }
  // Interpolated between the two values before the latest step.
  float Value() const {
    const float t = engine::Mathf::Clamp((engine::Time::unscaledTime() - _lastStep) / TIMESTEP, 0.f, 1.f);
    return _prevValue2 + (_prevValue - _prevValue2) * t;
  }
  // punctual: a one-off push that replaces the previous one; otherwise added to the velocity.
  void AddForce(float force, bool punctual) {
    if (punctual) {
      _extraforce = force;
    } else {
      _velocity = engine::Mathf::Clamp(_velocity + force, minVel, maxVel);
    }
  }

  float velocity() const { return _velocity; }
  float rawValue() const { return _value; }

 private:
  static float Decay(float value, float amount) {
    const float magnitude = std::fabs(value);
    if (magnitude < amount) return 0.f;
    return std::copysign(magnitude - amount, value);
  }

  float _velocity = 0.f;
  float _extraforce = 0.f;
  float _value = 0.f;
  float _prevValue = 0.f;
  float _prevValue2 = 0.f;
  float _lastStep = 0.f;
};
