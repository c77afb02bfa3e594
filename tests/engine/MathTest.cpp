/*
 * Pins down the conventions of the math types: rounding, clamping, angle direction, colour
 * parsing, rectangle edges, rotation order and matrix layout. Most checks use values that can be
 * worked out by hand. The matrix product is instead compared bit for bit with a plain reference
 * loop, so a faster way of computing it cannot change results.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace engine;

TEST(MathTest, MathfRoundingAndRanges) {
  struct Case {
    float in;
    int round;
  };
  // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.6f, 3}}) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
  }
  // Floor goes towards minus infinity, where a plain cast to int would give 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  // The result stays within the length for negative input too; std::fmod would give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
  // The value climbs to 2 and comes back, so 3 lands on 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
  // Both ends are equal, which gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.f, 10.f, 15.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, 2.f), 10.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 2.f), 20.f);
  EXPECT_FLOAT_EQ(Mathf::Sign(0.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f);
  // The short way round, through 360, and not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
  EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
}

TEST(MathTest, SmoothDampConvergesWithoutOvershoot) {
  float v = 0.f, x = 0.f;
  for (int i = 0; i < 200; ++i) {
    // v carries the velocity from one call to the next and must not be reset in between. 200 steps
    // of 0.02 s make 4 s, far longer than the 0.3 s smoothing time.
    x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(x, 10.f);
  }
  EXPECT_NEAR(x, 10.f, 1e-2f);
}

TEST(MathTest, VectorOperations) {
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.f);
  // A zero vector stays zero instead of turning into NaN.
  EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero);
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.f), Vector3(3, 0, 0));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), Vector2(1, 2));
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.f);
  Vector3 fromV2 = Vector2(1, 2);
  EXPECT_EQ(fromV2, Vector3(1, 2, 0));
  EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::up, Vector2Int(1, 3));
  // y is compared before x, so (5, 0) comes before (0, 1).
  EXPECT_TRUE(Vector2Int(5, 0) < Vector2Int(0, 1));
}

TEST(MathTest, ColorHexRoundTripAndErrors) {
  // The digits run red, green, blue, alpha: 80 is 128 of 255 and 40 is 64 of 255.
  Color c = Color::FromHex("#FF800040");
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_NEAR(c.g, 128.f / 255.f, 1e-6f);
  EXPECT_NEAR(c.a, 64.f / 255.f, 1e-6f);
  EXPECT_EQ(c.ToHex(), "#FF800040");
  // In the short form each digit is doubled, the leading # is optional and a missing alpha becomes
  // FF.
  EXPECT_EQ(Color::FromHex("0f0").ToHex(), "#00FF00FF");
  EXPECT_EQ(Color::FromHex("#123456").ToHexRGB(), "123456");
  for (const char* bad : {"", "#12", "#GGGGGG", "#1234567"}) {
    Color out;
    EXPECT_FALSE(Color::TryParseHex(bad, out)) << bad;
    EXPECT_THROW(Color::FromHex(bad), std::invalid_argument) << bad;
  }
  // 0.5 * 255 = 127.5, which becomes 128.
  EXPECT_EQ(Color32(Color(1.f, 0.5f, 0.f, 1.f)), Color32(255, 128, 0, 255));
  float h, s, v;
  Color::RGBToHSV(Color::HSVToRGB(0.6f, 0.5f, 0.8f), h, s, v);
  EXPECT_NEAR(h, 0.6f, 1e-5f);
  EXPECT_NEAR(s, 0.5f, 1e-5f);
  EXPECT_NEAR(v, 0.8f, 1e-5f);
}

TEST(MathTest, RectContainsMinInsideMaxOutside) {
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_FALSE(r.Contains({2, 5}));
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  // Rectangles that only share an edge do not overlap.
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

TEST(MathTest, QuaternionEulerConventionAndRoundTrip) {
  // z about z first, then x, then y.
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::up, Vector3::forward);
  Quaternion zx = Quaternion::Euler(90, 0, 90);
  EXPECT_EQ(zx * Vector3::right, Quaternion::Euler(90, 0, 0) * (Quaternion::Euler(0, 0, 90) * Vector3::right));

  for (Vector3 e : {Vector3(10, 20, 30), Vector3(350, 5, 270), Vector3(0, 0, 0), Vector3(45, 180, 0)}) {
    Quaternion q = Quaternion::Euler(e);
    // Compares the rotations and not the angles, because different angles can describe the same
    // rotation.
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << e.ToString();
  }
  Vector3 e = Quaternion::Euler(0, 0, -90).eulerAngles();
  // Angles come back in the positive range, so -90 reads as 270.
  EXPECT_NEAR(e.z, 270.f, 1e-3f);

  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 30)), 30.f, 1e-3f);
  Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 0, 90), 0.5f);
  EXPECT_NEAR(half.eulerAngles().z, 45.f, 1e-3f);
  EXPECT_EQ(Quaternion::Inverse(zx) * (zx * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3::left) * Vector3::up, Vector3::left);
}

// The product is worked out a column at a time; it must give the same bits as summing each
// entry's four products in order from zero, including the sign of a zero.
TEST(MathTest, MatrixProductMatchesTheInOrderSumBitForBit) {
  auto reference = [](const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        float sum = 0.f;
        for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
        r(row, col) = sum;
      }
    }
    return r;
  };
  Matrix4x4 negatives;  // every product in row 0 is -0
  for (float& v : negatives.values) v = -1.f;
  Matrix4x4 rounding;  // sums whose result depends on the order of the additions
  // Mixes values near 1e8 with values near 1 under alternating signs. Floats near 1e8 are 8 apart,
  // so a small term can vanish or survive depending on when it is added.
  for (std::size_t i = 0; i < 16; ++i) rounding.values[i] = (i % 3 == 0 ? 1e8f : 1.f) * (i % 2 ? -1.f : 1.f) + 0.37f * i;
  const std::vector<std::pair<Matrix4x4, Matrix4x4>> cases = {
      {Matrix4x4::TRS({1.3f, -2.7f, 0.1f}, Quaternion::Euler(10, 20, 33), {1.1f, 0.9f, 1.f}),
       Matrix4x4::TRS({-0.4f, 5.5f, 2.f}, Quaternion::Euler(0, 0, 71), {0.3f, 0.3f, 1.f})},
      {negatives, Matrix4x4::zero},
      {rounding, rounding.transpose()},
      {Matrix4x4::Ortho(-3, 3, -2, 2, 0.1f, 50.f), rounding},
  };
  for (const auto& [a, b] : cases) {
    const Matrix4x4 got = a * b, want = reference(a, b);
    for (std::size_t i = 0; i < 16; ++i)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.values[i]), std::bit_cast<std::uint32_t>(want.values[i])) << i;
  }
  // Each product is -1 * 0 = -0, but a sum that starts from +0 stays +0. Starting from the first
  // product would leave -0.
  EXPECT_FALSE(std::signbit((negatives * Matrix4x4::zero)(0, 0)));
}

TEST(MathTest, MatrixTrsAndInverse) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
  // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2,
  // 0), then (1, 4, 3).
  EXPECT_EQ(m.MultiplyPoint3x4({1, 0, 0}), Vector3(1, 4, 3));
  // A direction is scaled and rotated but not moved.
  EXPECT_EQ(m.MultiplyVector({1, 0, 0}), Vector3(0, 2, 0));
  EXPECT_EQ(m.inverse().MultiplyPoint3x4(Vector3(1, 4, 3)), Vector3(1, 0, 0));
  // Scaling by 2 on three axes gives 2 * 2 * 2 = 8, and the rotation and translation do not change
  // it.
  EXPECT_NEAR(m.determinant(), 8.f, 1e-4f);
  // A matrix without an inverse gives the zero matrix.
  EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
  Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10.f);
  // The right and top edges of the view map to 1 on each axis.
  Vector3 corner = ortho.MultiplyPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(corner.x, 1.f);
  EXPECT_FLOAT_EQ(corner.y, 1.f);
}
