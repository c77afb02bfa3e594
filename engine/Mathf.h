/*
 * Stateless arithmetic on top of the C math library, built in layers: clamped interpolation goes
 * through Clamp01, angle differences and back-and-forth motion rest on Repeat, and the tolerant
 * comparison uses Abs and Max. Nothing is stored between calls; SmoothDamp hands its velocity back
 * through a reference the caller keeps.
 */
#pragma once
// Float and integer helpers of the game's arithmetic: clamps, interpolation, angles, rounding.

#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.f;
  static constexpr float Rad2Deg = 180.f / PI;
  // The smallest positive subnormal float, not the gap next to 1, so adding it to an ordinary
  // number changes nothing.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float v) { return std::fabs(v); }
  // The minimum int has no positive counterpart; it stays as it is instead of overflowing.
  static int Abs(int v) { return v < 0 && v != std::numeric_limits<int>::min() ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
  // NaN fails both tests and comes back unchanged.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Descending ranges work too: from 10 to 0, 7.5 gives -2.5 / -10 = 0.25. Equal ends give 0
  // instead of dividing by zero.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
  static bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. The
    // Epsilon term keeps it above zero, or 0 would not equal 0 under the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
  }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float v) { return std::nearbyint(v); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log10(float v) { return std::log10(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  // Wraps t into [0, length).
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
  // With length 3, t = 4 repeats to 4 within [0, 6), then 3 - |4 - 3| = 2, already on the way
  // back.
  static float PingPong(float t, float length) { return length - Abs(Repeat(t, length * 2.f) - length); }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target here prevents overshoot and jitter around it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20 below.
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flat at both ends: t = 0.25 becomes 0.15625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
  }
  // Critically damped spring towards target; velocity is carried between calls. A negative
  // deltaTime means this frame's Time::deltaTime().
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity, float deltaTime = -1.f);
  // v & (v - 1) clears the lowest set bit: 8 & 7 is 0, 6 & 5 is 4. Zero would pass that test,
  // hence v > 0.
  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
};

}  // namespace engine
