/*
 * Builds 4x4 transforms from positions, rotations and scales, combines them, applies them to
 * points and directions, and inverts them. Builders start from the shared identity and overwrite
 * the entries they need. Most code addresses elements as (row, column), while the SSE2 product and
 * the inversion work directly on the flat column-major array. The determinant and the inverse
 * share one cofactor routine, so they agree on what counts as singular.
 */
#include "engine/Matrix4x4.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// A fresh matrix is all zeros, so only the diagonal needs writing.
Matrix4x4 MakeIdentity() {
  Matrix4x4 m;
  for (int i = 0; i < 4; ++i) m(i, i) = 1.f;
  return m;
}
}  // namespace

// Filled by a function call at start-up. The builders below copy it, so static initialisers in
// other translation units, whose order is not fixed, must not rely on them.
const Matrix4x4 Matrix4x4::identity = MakeIdentity();
const Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
#if defined(__SSE2__)
  // A column of the product at a time: each lane sums the same products in the same order as
  // the scalar form, starting from +0, so the floats are the same.
  const __m128 a0 = _mm_loadu_ps(&a.values[0]);
  const __m128 a1 = _mm_loadu_ps(&a.values[4]);
  const __m128 a2 = _mm_loadu_ps(&a.values[8]);
  const __m128 a3 = _mm_loadu_ps(&a.values[12]);
  // Column col of the product is a's four columns weighted by the four entries of b's column.
  // Loads and stores are the unaligned kind because a std::array of floats promises no 16-byte
  // alignment.
  for (std::size_t col = 0; col < 4; ++col) {
    const float* bc = &b.values[col * 4];
    __m128 sum = _mm_setzero_ps();
    sum = _mm_add_ps(sum, _mm_mul_ps(a0, _mm_set1_ps(bc[0])));
    sum = _mm_add_ps(sum, _mm_mul_ps(a1, _mm_set1_ps(bc[1])));
    sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_set1_ps(bc[2])));
    sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_set1_ps(bc[3])));
    _mm_storeu_ps(&r.values[col * 4], sum);
  }
#else
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  }
#endif
  return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row) {
    r[row] = m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z + m(row, 3) * v.w;
  }
  return r;
}

// Exact comparison without tolerance: 0 equals -0, and a matrix holding NaN differs even from
// itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.values == b.values; }

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 m = identity;
  // Vectors stand on the right of the matrix, so translation lives in the last column, where w = 1
  // picks it up.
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

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  // Expects a unit quaternion; another length would distort the result. A quarter turn about z,
  // (0, 0, 0.7071, 0.7071), gives zz = 1 and wz = 1, so the first column becomes (0, 1, 0) and x
  // turns into y.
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

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Equals Translate * Rotate * Scale without the two full products: scaling on the right
  // multiplies whole columns of the rotation, and translation only fills the last column. Points
  // are therefore scaled first, then turned, then moved.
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

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = identity;
  // Maps the box to -1..1 on each axis, so the two ends of a pair must differ. With left 0 and
  // right 800, x = 800 gives 0.0025 * 800 - 1 = 1.
  m(0, 0) = 2.f / (right - left);
  m(1, 1) = 2.f / (top - bottom);
  // The minus sign fits a view looking down negative z: with zNear 1 and zFar 11, z = -1 maps to
  // -1 and z = -11 to 1.
  m(2, 2) = -2.f / (zFar - zNear);
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.f);
  // An affine matrix leaves w at 1 and needs no divide. With w = 0 there is no finite point, and
  // the undivided coordinates are returned.
  if (r.w != 0.f && r.w != 1.f) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

// Ignores the bottom row, so it agrees with MultiplyPoint only while that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// For directions and offsets. Scale still applies, so a unit vector may come out with another
// length.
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
  // Written to a separate matrix, since swapping through (row, col) and (col, row) in place over
  // the full loop would undo itself.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

namespace {
// Cofactor expansion on the flat column-major array; returns the determinant.
float InvertInto(const std::array<float, 16>& m, std::array<float, 16>& inv) {
  // Each entry is a signed 3x3 minor, stored transposed and not yet divided by the determinant.
  // Every input is read again after the first writes, so m and inv must be different arrays.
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
  // Expansion along the first column of m, reusing the four cofactors already stored in the first
  // row of inv.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}
}  // namespace

float Matrix4x4::determinant() const {
  // The cofactors are thrown away, so this costs nearly as much as inverse(); testing it before
  // inverting does the work twice.
  std::array<float, 16> inv{};
  return InvertInto(values, inv);
}

Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 r;
  float det = InvertInto(values, r.values);
  // Only an exact zero counts as singular; a nearly singular matrix yields very large entries. For
  // Scale(2, 4, 1) the determinant is 8 and the first cofactor 4, giving 0.5.
  if (det == 0.f) return zero;
  for (float& v : r.values) v /= det;
  return r;
}

}  // namespace engine
