/*
 * Wipes a slot for reuse and computes eased progress and total length.
 */
#include "engine/tween/TweenCore.h"

#include <limits>

namespace engine {

void TweenCore::Reset() {
  // Handles find their tween by these two values, so both must survive the wipe.
  uint32_t keepIndex = index;
  uint32_t keepGeneration = generation;
  *this = TweenCore();
  index = keepIndex;
  generation = keepGeneration;
}

float TweenCore::EasedProgress(float t) const {
  if (curve) return curve->Evaluate(t);
  return Easing::Evaluate(ease, t, easeParam, easePeriod);
}

float TweenCore::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return duration * static_cast<float>(loops);
}

}  // namespace engine
