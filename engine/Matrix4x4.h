#pragma once
// 4x4 transformation matrices.

#include <array>
#include <cstddef>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

// Column-major 4x4 matrix acting on column vectors (m * v).
struct Matrix4x4 {
  std::array<float, 16> values{};  // values[column * 4 + row]

  static const Matrix4x4 identity, zero;

  float& operator()(int row, int column) { return values[static_cast<std::size_t>(column * 4 + row)]; }
  float operator()(int row, int column) const { return values[static_cast<std::size_t>(column * 4 + row)]; }

  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& v);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  Vector3 MultiplyPoint(const Vector3& p) const;     // with the projective divide
  Vector3 MultiplyPoint3x4(const Vector3& p) const;  // affine only
  Vector3 MultiplyVector(const Vector3& v) const;    // no translation
  Vector4 GetColumn(int i) const;
  Vector4 GetRow(int i) const;
  void SetColumn(int i, const Vector4& v);
  Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }
  float determinant() const;
  // The zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
