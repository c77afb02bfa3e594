/*
 * Eases a value towards a target with a damped spring, whose velocity the caller keeps between
 * calls.
 */
#include "engine/Mathf.h"

#include "engine/Time.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A negative step selects the current frame time.
  if (deltaTime < 0.f) deltaTime = Time::deltaTime();
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The spring chases this nearer point when the speed limit applies; originalTarget still decides
  // overshoot.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.f) == (output > originalTarget)) {
    // Reaching the target also resets the velocity to zero.
    output = originalTarget;
    currentVelocity = deltaTime > 0.f ? (output - originalTarget) / deltaTime : 0.f;
  }
  return output;
}

}  // namespace engine
