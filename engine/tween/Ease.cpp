/*
 * Maps a progress and a choice of ease to an eased progress through one switch of closed formulas.
 * Evaluate first settles the optional parameters, where NaN means unset, then hands elastic and
 * bounce curves to local helpers and computes the others in place. No state is kept, so equal
 * inputs give equal results. The polynomial and sine curves do not clamp t; outside 0 to 1 they
 * simply continue their formula.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2.f;
constexpr float TWO_PI = PI * 2.f;

// Four parabolas of equal curvature that meet at height 1, where one bounce ends and the next
// begins. At t = 2 / 2.75 the second arc gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1,
// so changing one constant alone opens a gap.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic in the amplitude/period form; with amplitude 1 the phase shift is a quarter period.
float ElasticShift(float amplitude, float period) {
  // Below 1 the quotient would leave asin's domain; at exactly 1 both branches agree. Amplitude 2
  // gives period / 12.
  if (amplitude <= 1.f) return period / 4.f;
  return period / TWO_PI * std::asin(1.f / amplitude);
}

float InElastic(float t, float a, float p) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  float s = ElasticShift(a, p);
  t -= 1.f;
  return -(a * std::pow(2.f, 10.f * t) * std::sin((t - s) * TWO_PI / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  // This shift makes the sine term -1 at t = 0, so the + 1 starts the curve at 0.
  float s = ElasticShift(a, p);
  return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * TWO_PI / p) + 1.f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  float s = ElasticShift(a, p);
  // Progress now runs from -1 to 1, and both halves reach 0.5 at the new zero, so they join
  // without a jump.
  t = t * 2.f - 1.f;
  if (t < 0.f) return -0.5f * a * std::pow(2.f, 10.f * t) * std::sin((t - s) * TWO_PI / p);
  return 0.5f * a * std::pow(2.f, -10.f * t) * std::sin((t - s) * TWO_PI / p) + 1.f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
  const float s = !std::isnan(overshootOrAmplitude) ? overshootOrAmplitude : (elastic ? DEFAULT_AMPLITUDE : DEFAULT_OVERSHOOT);
  const float amplitude = std::fmax(s, 1.f);
  // The helpers divide by the period, so zero and negative values also take the default.
  const bool hasPeriod = !std::isnan(period) && period > 0.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1.f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1.f - t;
      return 1.f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      float u = 1.f - t;
      return 1.f - 4.f * u * u * u;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = 1.f - t;
      return 1.f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.f * t * t * t * t;
      float u = 1.f - t;
      return 1.f - 8.f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = 1.f - t;
      return 1.f - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.f * t * t * t * t * t;
      float u = 1.f - t;
      return 1.f - 16.f * u * u * u * u * u;
    }
    // The power is still about 0.001 at t = 0, so the start is pinned to 0.
    case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      if (t <= 0.f) return 0.f;
      if (t >= 1.f) return 1.f;
      return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f) : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
    case Ease::InCirc: return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
    case Ease::OutCirc: return std::sqrt(std::fmax(0.f, 1.f - (t - 1.f) * (t - 1.f)));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1.f - std::sqrt(std::fmax(0.f, 1.f - 4.f * t * t)));
      return 0.5f * (std::sqrt(std::fmax(0.f, 1.f - (2.f * t - 2.f) * (2.f * t - 2.f))) + 1.f);
    case Ease::InBack: return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.f;
      return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is raised to compensate: 1.70158
      // becomes about 2.595, and the dip stays near 0.1, as in InBack.
      float k = s * 1.525f;
      float u = t * 2.f;
      if (u < 1.f) return 0.5f * u * u * ((k + 1.f) * u - k);
      u -= 2.f;
      return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
    }
    case Ease::InElastic: return InElastic(t, amplitude, hasPeriod ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, amplitude, hasPeriod ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, hasPeriod ? period : 0.45f);
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * (1.f + OutBounce(2.f * t - 1.f));
  }
  return t;
}

}  // namespace engine
