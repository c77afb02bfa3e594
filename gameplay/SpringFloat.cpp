/*
 * Simulates a damped spring in steps on unscaled time and smooths the value between steps.
 */
#include "gameplay/SpringFloat.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Time.h"

namespace {

// Moves a value toward zero without crossing it: with amount 0.3, -1 becomes -0.7 and 0.2 becomes
// 0.
float Decay(float value, float amount) {
  const float magnitude = std::fabs(value);
  if (magnitude < amount) return 0.f;
  return std::copysign(magnitude - amount, value);
}

}  // namespace

void SpringFloat::Integrate() {
  const float now = engine::Time::unscaledTime();
  // At most one step per call; missed steps are not made up after a long frame.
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

float SpringFloat::Value() const {
  const float t = engine::Mathf::Clamp((engine::Time::unscaledTime() - _lastStep) / TIMESTEP, 0.f, 1.f);
  // Blends the two values before the current one, so the output trails the simulation but moves
  // evenly between steps.
  return _prevValue2 + (_prevValue - _prevValue2) * t;
}

void SpringFloat::AddForce(float force, bool punctual) {
  if (punctual) {
    // Replaces any earlier extra force and acts beside the velocity, outside its limits.
    _extraforce = force;
  } else {
    _velocity = engine::Mathf::Clamp(_velocity + force, minVel, maxVel);
  }
}
