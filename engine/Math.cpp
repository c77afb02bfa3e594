/*
 * Carries out the arithmetic behind the engine's vectors, colours, quaternions and 4x4 matrices,
 * along with their shared constants and text forms. Most operations are pure: they read their
 * arguments and return a new value, while the smoothing functions also update a velocity that the
 * caller keeps between calls. Degenerate input such as a zero vector or a singular matrix mostly
 * yields a fixed fallback like zero or identity, and other methods here test for those fallbacks.
 * Rotations flow from angles or directions into quaternions and from there into matrices, which
 * act on column vectors, so in a product the right-hand factor applies first.
 */
#include "engine/Math.h"

#include <cstdio>
#include <stdexcept>

#include "engine/Time.h"

namespace engine {

namespace {

// Passes four numbers whatever the format uses; printf ignores surplus arguments, so two-component
// types can leave c and d at their defaults. Text beyond 127 characters is cut off.
std::string Fmt(const char* format, float a, float b, float c = 0.f, float d = 0.f) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, static_cast<double>(a), static_cast<double>(b),
                static_cast<double>(c), static_cast<double>(d));
  return buffer;
}

// Returns -1 for a character that is not a hex digit, which TryParseHex uses as its validity test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamps before scaling so that out-of-range channels saturate instead of wrapping in the
// narrowing cast: 1.5 gives 255 and -0.2 gives 0.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.f)); }

}  // namespace

// Moves current towards target like a critically damped spring. The caller must keep
// currentVelocity between calls, since it carries the motion from one step to the next. From 0
// towards 10 at rest, with smoothTime 1, deltaTime 0.1 and no speed limit, decay is about 0.819,
// the result about 0.173 and the new velocity about 3.28.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A negative step stands for "use the current frame time".
  if (deltaTime < 0.f) deltaTime = Time::deltaTime();
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits speed by limiting the distance the spring sees: maxSpeed 2 with smoothTime 0.5 allows a
  // gap of at most 1.
  change = Clamp(change, -maxChange, maxChange);
  // Shifts the target to match the clamped gap; the real one stays in originalTarget for the
  // overshoot test.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.f) == (output > originalTarget)) {
    // Landing exactly on the target also leaves the velocity at zero, so the next step starts from
    // rest.
    output = originalTarget;
    currentVelocity = deltaTime > 0.f ? (output - originalTarget) / deltaTime : 0.f;
  }
  return output;
}

// ---- Vector2 ----

const Vector2 Vector2::zero{0.f, 0.f};
const Vector2 Vector2::one{1.f, 1.f};
const Vector2 Vector2::up{0.f, 1.f};
const Vector2 Vector2::down{0.f, -1.f};
const Vector2 Vector2::left{-1.f, 0.f};
const Vector2 Vector2::right{1.f, 0.f};

// Vectors no longer than 1e-5 become exactly zero rather than being divided by a tiny length.
Vector2 Vector2::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? Vector2(x / m, y / m) : Vector2::zero;
}

std::string Vector2::ToString() const { return Fmt("(%.2f, %.2f)", x, y); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Steps along the straight line without passing the target. From (0, 0) to (3, 4) with a step of
// 2, the distance is 5 and the result (1.2, 1.6).
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float dist = d.magnitude();
  // The zero test matters for a negative step, where the first comparison fails and the division
  // below would be by zero.
  if (dist <= maxDistanceDelta || dist == 0.f) return target;
  return current + d / dist * maxDistanceDelta;
}

// Compares squared lengths, so the square root is taken only when the vector really has to shrink.
// Direction is kept: (3, 4) limited to 2 becomes (1.2, 1.6).
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

// Expects a normal of unit length; another length scales the correction. Direction (1, -1) against
// normal (0, 1) has dot product -1 and reflects to (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) { return direction - 2.f * Dot(normal, direction) * normal; }

// Unsigned angle in degrees, from 0 to 180; the inputs need not be normalised. If either vector is
// practically zero the result is 0.
float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.f;
  // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

// The sign comes from the 2D cross product, so counterclockwise is positive: from right to up
// gives 1 * 1 - 0 * 0 = 1 and therefore +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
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

// Same 1e-5 cut-off as for Vector2. AngleAxis and LookRotation detect a degenerate direction by
// testing for the exact zero returned here.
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

// The three-dimensional form of Vector2::MoveTowards, with the same arrival and zero-distance
// handling.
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

// Dividing by the squared length means onNormal may have any length: (3, 4, 0) projected on (2, 0,
// 0) gives 6 / 4 = 1.5 times the normal, or (3, 0, 0). A near-zero normal yields zero.
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return zero;
  return onNormal * (Dot(v, onNormal) / sq);
}

// As in the 2D version, normal must have unit length.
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
  // Uses the same smoothTime floor as the scalar function, so both derive the same distance limit.
  float maxChange = maxSpeed * Mathf::Max(0.0001f, smoothTime);
  Vector3 change = current - target;
  // Shortening the whole difference keeps its direction; limiting each axis separately would bend
  // the path. An infinite maxSpeed never passes this test and leaves the target alone.
  if (change.sqrMagnitude() > maxChange * maxChange) limitedTarget = current - change.normalized() * maxChange;
  Vector3 out;
  for (int i = 0; i < 3; ++i) {
    // Infinity turns off the scalar speed limit, which has already been applied above. A negative
    // deltaTime is passed on and resolved inside the scalar call.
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

// ---- Color ----

const Color Color::white{1.f, 1.f, 1.f, 1.f};
const Color Color::black{0.f, 0.f, 0.f, 1.f};
const Color Color::red{1.f, 0.f, 0.f, 1.f};
const Color Color::green{0.f, 1.f, 0.f, 1.f};
const Color Color::blue{0.f, 0.f, 1.f, 1.f};
// Not pure red plus green: ToHexRGB gives FFEB04 for this colour.
const Color Color::yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
const Color Color::cyan{0.f, 1.f, 1.f, 1.f};
const Color Color::magenta{1.f, 0.f, 1.f, 1.f};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};
const Color Color::clear{0.f, 0.f, 0.f, 0.f};

// Accepts 3, 4, 6 or 8 hex digits with an optional leading '#'. On failure out is left untouched.
bool Color::TryParseHex(const std::string& hex, Color& out) {
  std::string s = (!hex.empty() && hex[0] == '#') ? hex.substr(1) : hex;
  // Checking every digit first means the -1 from HexDigit can never enter the channel arithmetic
  // below.
  for (char c : s) {
    if (HexDigit(c) < 0) return false;
  }
  // Alpha starts at 255, so the forms without alpha digits come out opaque.
  int channels[4] = {0, 0, 0, 255};
  if (s.size() == 3 || s.size() == 4) {
    // Multiplying by 17 doubles the digit, as in CSS short colours: 8 becomes 136, which is hex
    // 88.
    for (std::size_t i = 0; i < s.size(); ++i) channels[i] = HexDigit(s[i]) * 17;
  } else if (s.size() == 6 || s.size() == 8) {
    for (std::size_t i = 0; i < s.size() / 2; ++i) channels[i] = HexDigit(s[2 * i]) * 16 + HexDigit(s[2 * i + 1]);
  } else {
    return false;
  }
  out = Color(channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f);
  return true;
}

// Throwing counterpart of TryParseHex, for text that is expected to be valid.
Color Color::FromHex(const std::string& hex) {
  Color c;
  if (!TryParseHex(hex, c)) throw std::invalid_argument("Invalid hex colour: " + hex);
  return c;
}

// Drops alpha and writes no '#'; the buffer holds six digits and the terminator.
std::string Color::ToHexRGB() const {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  return buffer;
}

std::string Color::ToHex() const {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  return buffer;
}

std::string Color::ToString() const { return Fmt("RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a); }

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Hue is a fraction of a full turn and wraps, so 1.25 equals 0.25; alpha is set to 1. For h 0.5, s
// 1, v 1, hh is 3, sector 3 and f 0, which gives p 0, q 1 and the colour (0, 1, 1).
Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.f) return {v, v, v, 1.f};
  float hh = Mathf::Repeat(h, 1.f) * 6.f;
  // The modulo folds a value of exactly 6 back to the first sector.
  int sector = Mathf::FloorToInt(hh) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1.f - s);
  float q = v * (1.f - s * f);
  float t = v * (1.f - s * (1.f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.f};
    case 1: return {q, v, p, 1.f};
    case 2: return {p, v, t, 1.f};
    case 3: return {p, q, v, 1.f};
    case 4: return {t, p, v, 1.f};
    default: return {v, p, q, 1.f};
  }
}

// Inverse of HSVToRGB, ignoring alpha. For (0, 1, 1) the green branch gives 2 + 1 = 3, and 3 / 6
// returns hue 0.5.
void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0.f ? d / mx : 0.f;
  // Greys have no hue, and the divisions below need a nonzero d, so hue is reported as 0.
  if (d <= 0.f) {
    h = 0.f;
    return;
  }
  if (mx == c.r) {
    h = (c.g - c.b) / d;
  } else if (mx == c.g) {
    h = 2.f + (c.b - c.r) / d;
  } else {
    h = 4.f + (c.r - c.g) / d;
  }
  // The red branch can be negative when blue exceeds green: (1, 0, 1) gives -1, which wraps to
  // 5/6.
  h = Mathf::Repeat(h / 6.f, 1.f);
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  t = Mathf::Clamp01(t);
  // Mixing happens in float because the difference may be negative. The cast drops the fraction,
  // so halfway between 0 and 255 is 127.
  auto mix = [t](std::uint8_t p, std::uint8_t q) {
    return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t);
  };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

// ---- Rect ----

const Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

std::string Rect::ToString() const { return Fmt("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height); }

// ---- Quaternion ----

const Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

// Hamilton product, which is not commutative: a * b turns by b first and then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Needs a unit quaternion; this form costs two cross products and avoids building a matrix.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = 2.f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

// Compares with a tolerance through the dot product. The sign counts: q and -q describe one
// rotation but are unequal here, while Angle reports 0 between them.
bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.f - 1e-6f; }

// The axis may have any length, and a near-zero axis gives identity. Quaternions store half the
// angle: 90 degrees about up gives roughly (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.f) return identity;
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Turns about z first, then x, then y. eulerAngles relies on this order, so the two must change
// together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up) * AngleAxis(xDeg, Vector3::right) * AngleAxis(zDeg, Vector3::forward);
}

// Gives angles in degrees from 0 up to 360 that rebuild the same rotation through Euler, though
// not always the original numbers: Euler(100, 0, 0) reads back as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Elements of the rotation matrix R = Ry * Rx * Rz.
  float m02 = 2.f * (q.x * q.z + q.w * q.y);
  float m12 = 2.f * (q.y * q.z - q.w * q.x);
  float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
  float m10 = 2.f * (q.x * q.y + q.w * q.z);
  float m11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
  float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
  float m20 = 2.f * (q.x * q.z - q.w * q.y);
  float ex, ey, ez;
  // For this order -m12 is the sine of the x angle; the clamp keeps rounding errors out of asin.
  float sx = Mathf::Clamp(-m12, -1.f, 1.f);
  if (std::fabs(sx) > 0.99999f) {
    // Gimbal lock: fold the z turn into y.
    ex = sx > 0.f ? 90.f : -90.f;
    // With x at 90 degrees either way, m02, m22, m10 and m11 all approach zero and carry no usable
    // angle, so y is read from m20 and m00 instead.
    ey = std::atan2(-m20, m00) * Mathf::Rad2Deg;
    ez = 0.f;
  } else {
    ex = std::asin(sx) * Mathf::Rad2Deg;
    ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
    ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
  }
  // Brings negative angles into range, -30 becoming 330, and turns values just below 360 into 0 so
  // that tiny negative noise does not show as a full turn.
  auto wrap = [](float a) {
    float r = Mathf::Repeat(a, 360.f);
    return r >= 360.f - 1e-4f ? 0.f : r;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// Dividing the conjugate by the squared length makes this correct for non-unit quaternions too. A
// zero quaternion gives identity.
Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n == 0.f) return identity;
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q count as the same rotation; the minimum keeps acos in its
  // domain.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
  // Near-equal rotations, less than about 0.16 degrees apart, report exactly 0, which
  // RotateTowards tests for.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

// Expects unit quaternions; t outside 0 to 1 continues past the ends. For rotations 90 degrees
// apart theta is 45 degrees, and t 0.5 weights both by about 0.541.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.f) {
    // Negating all four components keeps the rotation but selects the shorter way round.
    end = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa, wb;
  // For nearly equal inputs sin(theta) approaches zero, so plain linear weights replace the
  // division. This branch also catches a dot product rounded above 1, which acos could not take.
  if (cosTheta > 0.9995f) {
    wa = 1.f - t;
    wb = t;
  } else {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    wa = std::sin((1.f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends components in a straight line and renormalises. It follows the same short arc as Slerp
// with less work, but not at constant angular speed.
Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0.f ? -1.f : 1.f;
  return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                    a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Ends exactly on the goal and avoids dividing by zero below.
  if (angle == 0.f) return to;
  // The fraction is the step over the remaining angle: 30 of 90 degrees gives t 1/3, and the cap
  // at 1 prevents overshoot.
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 f = from.normalized();
  Vector3 t = to.normalized();
  float d = Vector3::Dot(f, t);
  if (d >= 1.f - 1e-6f) return identity;
  // Opposite directions have no unique axis, so a perpendicular one is picked. The cross product
  // with right vanishes when f lies along x, and up then takes its place.
  if (d <= -1.f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right, f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
    return AngleAxis(180.f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // The cross product has length sin and 1 + d is 1 + cos, so normalising yields the half-angle
  // form without trigonometry. From right to up, (0, 0, 1, 1) becomes 90 degrees about z.
  return Normalize({c.x, c.y, c.z, 1.f + d});
}

// Turns the z axis onto forward and brings the y axis as near to up as possible. Neither input
// needs unit length; a zero forward gives identity.
Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.f) return identity;
  Vector3 r = Vector3::Cross(up, f).normalized();
  // With up zero or parallel to forward there is no sideways axis, so the roll is left to
  // FromToRotation.
  if (r.sqrMagnitude() == 0.f) return FromToRotation(Vector3::forward, f);
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for a component that is large enough to divide by, s being four times that
  // component. Looking along -z with up y, the trace is -1 and m11 is largest, so s is 4 and the
  // result (0, 1, 0, 0).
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

// ---- Matrix4x4 ----

namespace {
// Sets only the diagonal and relies on a default-constructed matrix being zero elsewhere.
Matrix4x4 MakeIdentity() {
  Matrix4x4 m;
  for (int i = 0; i < 4; ++i) m(i, i) = 1.f;
  return m;
}
}  // namespace

const Matrix4x4 Matrix4x4::identity = MakeIdentity();
const Matrix4x4 Matrix4x4::zero{};

// With column vectors, a * b applies b first and then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row) {
    r[row] = m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z + m(row, 3) * v.w;
  }
  return r;
}

// Exact comparison of the elements, without the tolerance used for quaternions.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.values == b.values; }

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 m = identity;
  m(0, 3) = v.x;
  m(1, 3) = v.y;
  m(2, 3) = v.z;
  return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 m = identity;
  m(0, 0) = v.x;
  m(1, 1) = v.y;
  m(2, 2) = v.z;
  return m;
}

// Expands a unit quaternion into the upper 3x3 block; the doubled products are shared between
// elements. The last row and column stay as in identity.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m = identity;
  m(0, 0) = 1.f - (yy + zz);
  m(0, 1) = xy - wz;
  m(0, 2) = xz + wy;
  m(1, 0) = xy + wz;
  m(1, 1) = 1.f - (xx + zz);
  m(1, 2) = yz - wx;
  m(2, 0) = xz - wy;
  m(2, 1) = yz + wx;
  m(2, 2) = 1.f - (xx + yy);
  return m;
}

// Equals Translate * Rotate * Scale without the two multiplications: a point is scaled, then
// rotated, then moved. Scaling columns, not rows, is what puts the scale before the rotation.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 m = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m(0, 3) = position.x;
  m(1, 3) = position.y;
  m(2, 3) = position.z;
  return m;
}

// Maps the box to -1..1 on each axis, viewing along negative z: z = -zNear gives -1 and z = -zFar
// gives 1. With left 0 and right 800, x 400 lands on 0. The two bounds of each pair must differ,
// as their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = identity;
  m(0, 0) = 2.f / (right - left);
  m(1, 1) = 2.f / (top - bottom);
  m(2, 2) = -2.f / (zFar - zNear);
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.f);
  // The perspective divide is skipped for w 1, where it changes nothing, and for w 0, where it is
  // impossible.
  if (r.w != 0.f && r.w != 1.f) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

// Ignores the bottom row, so it matches MultiplyPoint only for matrices whose last row is 0, 0, 0,
// 1, such as those from TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out the translation column, as suits directions and offsets; rotation and scale still
// apply.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }

void Matrix4x4::SetColumn(int i, const Vector4& v) {
  for (int row = 0; row < 4; ++row) (*this)(row, i) = v[row];
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

namespace {
// Cofactor expansion on the flat column-major array; returns the determinant.
float InvertInto(const std::array<float, 16>& m, std::array<float, 16>& inv) {
  // The array is filled with the transposed cofactors, not yet divided by the determinant. The two
  // arrays must be distinct, because later lines still read m after earlier ones have written inv.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expands along the first column, reusing four cofactors computed above, so it has to come last.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}
}  // namespace

float Matrix4x4::determinant() const {
  std::array<float, 16> inv{};
  return InvertInto(values, inv);
}

// Divides the cofactors by the determinant. For a uniform scale of 2 the first cofactor is 4 and
// the determinant 8, giving 0.5. A determinant of exactly zero returns the zero matrix, which
// callers can test for.
Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 r;
  float det = InvertInto(values, r.values);
  if (det == 0.f) return zero;
  for (float& v : r.values) v /= det;
  return r;
}

}  // namespace engine
