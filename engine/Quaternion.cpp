/*
 * Builds, combines and converts rotations, with w as the scalar part and x, y, z as the axis part.
 * Methods take and return degrees and work in radians inside. Zero axes and near-zero quaternions
 * turn into identity, so no division by zero follows. Results of blending go through Normalize,
 * because rotating a vector relies on unit length.
 */
#include "engine/Quaternion.h"

#include "engine/MathText.h"

namespace engine {

using detail::Fmt;

const Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

// Order matters: a * b turns by b first and then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
  Vector3 u(q.x, q.y, q.z);
  // Needs a unit q. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), and the sum
  // below gives (0, 1, 0).
  Vector3 t = 2.f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.f - 1e-6f; }

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.f) return identity;
  // A quaternion holds half the angle: 90 degrees gives a sine and cosine of 45, both 0.7071.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor acts first. eulerAngles takes this same order apart, so the two must
  // change together.
  return AngleAxis(yDeg, Vector3::up) * AngleAxis(xDeg, Vector3::right) * AngleAxis(zDeg, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Elements of the rotation matrix R = Ry * Rx * Rz.
  float m02 = 2.f * (q.x * q.z + q.w * q.y);
  // Equals minus the sine of the x angle, which is why x is read from it alone.
  float m12 = 2.f * (q.y * q.z - q.w * q.x);
  float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
  float m10 = 2.f * (q.x * q.y + q.w * q.z);
  float m11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
  float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
  float m20 = 2.f * (q.x * q.z - q.w * q.y);
  float ex, ey, ez;
  // Rounding can push the value just past 1, where asin gives NaN.
  float sx = Mathf::Clamp(-m12, -1.f, 1.f);
  if (std::fabs(sx) > 0.99999f) {
    // Gimbal lock: fold the z turn into y.
    ex = sx > 0.f ? 90.f : -90.f;
    // Only the combined turn is known here: Euler(90, 50, 20) comes back as (90, 30, 0).
    ey = std::atan2(-m20, m00) * Mathf::Rad2Deg;
    ez = 0.f;
  } else {
    ex = std::asin(sx) * Mathf::Rad2Deg;
    // Both atan2 arguments carry the same positive cos(x), which cancels. As x stays within 90
    // degrees of zero, Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
    ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    // An angle a hair below 0 would come out just under 360, so that last sliver is shown as 0.
    float r = Mathf::Repeat(a, 360.f);
    return r >= 360.f - 1e-4f ? 0.f : r;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n == 0.f) return identity;
  // Dividing by the squared length makes this right for quaternions that are not unit too: w = 2
  // alone gives 0.5.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as one rotation; the upper bound keeps acos in its domain.
  // Angles below about 0.16 degrees read as 0.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.f) {
    // b and -b are the same rotation; the one nearer to a gives the shorter way round.
    end = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa, wb;
  // Near-equal ends make the sine below almost 0, so plain linear weights are used instead.
  if (cosTheta > 0.9995f) {
    wa = 1.f - t;
    wb = t;
  } else {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    // Halfway through a 90 degree turn theta is 45 degrees, and both weights are 0.3827 / 0.7071 =
    // 0.541.
    wa = std::sin((1.f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // Flips b when needed to take the shorter way, as the spherical blend does.
  float sign = Dot(a, b) < 0.f ? -1.f : 1.f;
  return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                    a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Also keeps the division below from dividing by 0.
  if (angle == 0.f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3; the cap at 1 stops at the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 f = from.normalized();
  Vector3 t = to.normalized();
  float d = Vector3::Dot(f, t);
  if (d >= 1.f - 1e-6f) return identity;
  if (d <= -1.f + 1e-6f) {
    // Opposite directions leave the axis open, so one perpendicular to f is picked; up steps in
    // when f lies along right.
    Vector3 axis = Vector3::Cross(Vector3::right, f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
    return AngleAxis(180.f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // The cross product has length sin and w is 1 + cos, which normalizes to the half angle.
  // Perpendicular inputs give 1 and 1, so 0.7071 each: 90 degrees.
  return Normalize({c.x, c.y, c.z, 1.f + d});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.f) return identity;
  Vector3 r = Vector3::Cross(up, f).normalized();
  // With up parallel to forward there is no right axis, so up is ignored.
  if (r.sqrMagnitude() == 0.f) return FromToRotation(Vector3::forward, f);
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component that is large enough, since a near-zero one
  // would magnify rounding. Looking along -z gives trace -1 and m11 = 1, so the y branch runs with
  // s = 4 and y = 1.
  if (trace > 0.f) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

std::string Quaternion::ToString() const { return Fmt("(%.5f, %.5f, %.5f, %.5f)", x, y, z, w); }

}  // namespace engine
