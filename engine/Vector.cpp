/*
 * Supplies the named constants, the text forms and the longer math of the vector types:
 * interpolation, stepping, clamping, projection and angles. Results depend on the arguments alone,
 * except that Vector3::SmoothDamp also updates a velocity its caller keeps between calls.
 * Divisions by a length are guarded, so a zero vector gives zero, the target or the input back
 * instead of NaN. The Vector2 and Vector3 Lerp forms limit t first and then pass on to
 * LerpUnclamped.
 */
#include "engine/Vector.h"

#include "engine/MathText.h"

namespace engine {

using detail::Fmt;

// ---- Vector2 ----

const Vector2 Vector2::zero{0.f, 0.f};
// The constexpr constructors make these constants part of constant initialization, so static
// initializers in other source files can read them in whatever order they run.
const Vector2 Vector2::one{1.f, 1.f};
const Vector2 Vector2::up{0.f, 1.f};
const Vector2 Vector2::down{0.f, -1.f};
const Vector2 Vector2::left{-1.f, 0.f};
const Vector2 Vector2::right{1.f, 0.f};

Vector2 Vector2::normalized() const {
  float m = magnitude();
  // A length of 1e-5 or less yields zero, so the result is either of unit length or zero; callers
  // that divide by it must expect the second case.
  return m > 1e-5f ? Vector2(x / m, y / m) : Vector2::zero;
}

std::string Vector2::ToString() const { return Fmt("(%.2f, %.2f)", x, y); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float dist = d.magnitude();
  // Returning the target itself avoids overshoot and rounding drift, and the zero test keeps a
  // negative step from dividing by zero. From (0, 0) to (3, 4) with a step of 2, dist is 5 and the
  // result is (1.2, 1.6).
  if (dist <= maxDistanceDelta || dist == 0.f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  // Comparing squares spares the square root for vectors already short enough. (3, 4) limited to 2
  // has 25 > 4 and becomes (1.2, 1.6).
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

// The normal must have unit length, as nothing here divides by it. (1, -1) against (0, 1) has dot
// product -1 and gives (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) { return direction - 2.f * Dot(normal, direction) * normal; }

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.f;
  // Rounding can push the ratio for parallel vectors slightly past 1, where acos returns NaN,
  // hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // This is the z part of the cross product. From (1, 0) to (0, 1) it is 1, so the angle is +90.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

// ---- Vector3 ----

const Vector3 Vector3::zero{0.f, 0.f, 0.f};
const Vector3 Vector3::one{1.f, 1.f, 1.f};
const Vector3 Vector3::up{0.f, 1.f, 0.f};
const Vector3 Vector3::down{0.f, -1.f, 0.f};
const Vector3 Vector3::left{-1.f, 0.f, 0.f};
const Vector3 Vector3::right{1.f, 0.f, 0.f};
const Vector3 Vector3::forward{0.f, 0.f, 1.f};
const Vector3 Vector3::back{0.f, 0.f, -1.f};

Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3::zero;
}

std::string Vector3::ToString() const { return Fmt("(%.2f, %.2f, %.2f)", x, y, z); }
float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  if (dist <= maxDistanceDelta || dist == 0.f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sq = Dot(onNormal, onNormal);
  // Dividing by the squared length lets onNormal have other lengths than 1, but a nearly zero one
  // has no direction to project on. (2, 3, 0) on (2, 0, 0) gives 4 / 4 = 1 times onNormal.
  if (sq < Mathf::Epsilon) return zero;
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // Per axis, with the speed limit applied to the whole vector first.
  Vector3 limitedTarget = target;
  // The farthest the target may lie from current. A speed of 10 and a smoothTime of 0.5 give 5, so
  // a target 20 away is pulled in to 5 away. An infinite maxSpeed never passes the test below.
  float maxChange = maxSpeed * Mathf::Max(0.0001f, smoothTime);
  Vector3 change = current - target;
  if (change.sqrMagnitude() > maxChange * maxChange) limitedTarget = current - change.normalized() * maxChange;
  Vector3 out;
  for (int i = 0; i < 3; ++i) {
    // Infinity switches off the limit per axis; applied there again, it would bend the direction
    // of the move.
    out[i] = Mathf::SmoothDamp(current[i], limitedTarget[i], currentVelocity[i], smoothTime, Mathf::Infinity, deltaTime);
  }
  return out;
}

// ---- Vector4 and integer vectors ----

const Vector4 Vector4::zero{0.f, 0.f, 0.f, 0.f};
const Vector4 Vector4::one{1.f, 1.f, 1.f, 1.f};

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

const Vector2Int Vector2Int::zero{0, 0};
const Vector2Int Vector2Int::one{1, 1};
const Vector2Int Vector2Int::up{0, 1};
const Vector2Int Vector2Int::down{0, -1};
const Vector2Int Vector2Int::left{-1, 0};
const Vector2Int Vector2Int::right{1, 0};

std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

const Vector3Int Vector3Int::zero{0, 0, 0};
const Vector3Int Vector3Int::one{1, 1, 1};
const Vector3Int Vector3Int::up{0, 1, 0};
const Vector3Int Vector3Int::down{0, -1, 0};
const Vector3Int Vector3Int::left{-1, 0, 0};
const Vector3Int Vector3Int::right{1, 0, 0};

std::string Vector3Int::ToString() const {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

}  // namespace engine
