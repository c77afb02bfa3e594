/*
 * Defines small value types for 2, 3 and 4 floats and for 2 and 3 ints, with their arithmetic kept
 * inline. The integer types convert to the float types implicitly, while the way back goes through
 * a named rounding function. Lengths come in a squared form too, which the comparisons use to
 * avoid a square root. Float equality has a tolerance; integer equality is exact and agrees with
 * the ordering and the std::hash specializations at the end, which lets integer vectors key both
 * ordered and unordered containers.
 */
#pragma once
// Float and integer vectors. Equality of float vectors is approximate (within 1e-5), as game
// code expects; integer vectors hash and order so that they serve as map keys.

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Mathf.h"

namespace engine {

struct Vector3;

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // Only declared here, because the type is still incomplete inside its own body; the source file
  // holds the definitions.
  static const Vector2 zero, one, up, down, left, right;

  // There is no range check: an index other than 0 reaches y. The reference lets loops write a
  // vector axis by axis.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;
  // Overwrites this vector, whereas normalized() returns a copy; a vector of length 1e-5 or less
  // becomes zero.
  void Normalize() { *this = normalized(); }
  std::string ToString() const;

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Turns v by 90 degrees counter-clockwise, the direction SignedAngle counts as positive: (1, 0)
  // becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  // Unsigned angle in degrees between two directions.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
};

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Both this conversion and the one below are implicit, so adding a Vector2 to a Vector3 is
  // ambiguous and needs one side converted by hand.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}
  // Drops z without notice wherever a Vector2 is expected.
  constexpr operator Vector2() const { return {x, y}; }

  static const Vector3 zero, one, up, down, left, right, forward, back;

  // Indexes other than 0 and 1 reach z; SmoothDamp relies on the reference to fill its result per
  // axis.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }
  std::string ToString() const;

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments matters, as swapping them flips the sign: right with up gives
  // forward, (0, 0, 1), and up with right gives back.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Leaves v alone and returns the unit vector, unlike the member of the same name without
  // parameters.
  static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
  static float Distance(const Vector3& a, const Vector3& b);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b);
  static Vector3 Max(const Vector3& a, const Vector3& b);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  static float Angle(const Vector3& from, const Vector3& to);
  // currentVelocity is both read and written: keep one per smoothed value and pass the same one on
  // each call. The default deltaTime of -1 is handed on unchanged to Mathf::SmoothDamp.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed = Mathf::Infinity, float deltaTime = -1.f);
};

struct Vector4 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.f, float w_ = 0.f) : x(x_), y(y_), z(z_), w(w_) {}
  // w becomes 0, not 1, so a matrix translation would not affect a vector converted this way.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.f) {}
  // Explicit, so that w is not lost by accident.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  static const Vector4 zero, one;

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
};

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // Floats hold whole numbers exactly only up to 16777216, so larger coordinates may shift when
  // converted.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static const Vector2Int zero, one, up, down, left, right;

  // The squares are summed as int before the cast, so they must fit one: with both parts at 32767
  // the sum is 2147352578, just inside the range.
  float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
  int sqrMagnitude() const { return x * x + y * y; }
  std::string ToString() const;

  static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
  // There is no operator from float to integer vectors; the caller picks floor, ceiling or
  // nearest, which matters most for negative coordinates.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

  // Exact, and in step with operator< and std::hash: two values of which neither is less are
  // equal, as map keys require.
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
  // Row-major order so the type works as a map key.
  friend constexpr bool operator<(Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
  Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
  Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
};

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static const Vector3Int zero, one, up, down, left, right;

  // The three squares are summed as int, so parts of up to 26754 each are sure to fit.
  float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
  std::string ToString() const;
  static Vector3Int RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  // Compares z first, then y, then x, so sorting runs along rows within layers: (5, 0, 0) comes
  // before (0, 1, 0).
  friend constexpr bool operator<(Vector3Int a, Vector3Int b) {
    return a.z != b.z ? a.z < b.z : (a.y != b.y ? a.y < b.y : a.x < b.x);
  }
  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3Int operator*(Vector3Int a, int s) { return {a.x * s, a.y * s, a.z * s}; }
};

// Vector2 operators
inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// The divisor is not tested: with IEEE floats, zero gives infinity or NaN, so callers check
// lengths first, as normalized() does.
inline Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
inline Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
inline Vector2& operator/=(Vector2& a, float s) { return a = a / s; }
// The squared distance is held against 1e-10, the square of 1e-5. Such equality is not transitive:
// a can equal b and b equal c while a and c differ, so it does not suit map keys. NaN equals
// nothing.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Vector3 operators
inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
inline Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
// Measures the distance over the three axes together, not each axis by itself.
inline bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Vector4 operators
inline Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vector4 operator*(float s, const Vector4& a) { return a * s; }
inline Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
inline bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace engine

// Lets the type key unordered containers without naming a hash; equal values hash alike because
// both parts enter exactly.
template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    // Packs x into the upper 32 bits and y into the lower. The unsigned cast keeps a negative y
    // from spreading its sign bits over x. (1, 2) packs to 4294967298.
    return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
  }
};

// Three ints do not fit 64 bits, so they are mixed instead of packed, and different vectors may
// share a hash; operator== then tells them apart.
template <>
struct std::hash<engine::Vector3Int> {
  std::size_t operator()(engine::Vector3Int v) const noexcept {
    std::size_t h = std::hash<int>()(v.x);
    // Multiplying between the parts makes their order count. Where std::hash of an int is the int
    // itself, (1, 2, 3) gives 33 and then 1026. Overflow simply wraps, as size_t is unsigned.
    h = h * 31u + std::hash<int>()(v.y);
    return h * 31u + std::hash<int>()(v.z);
  }
};
