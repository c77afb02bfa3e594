/*
 * Checks the pure maths behind tweens, with no frame loop and no shared state. Easing functions
 * are compared with formulas written out independently, then at their two end points, then with
 * custom overshoot, amplitude and period. Curves are checked as Hermite splines between sorted
 * keys, including the flat ends, stepped keys, and the edits that must keep the keys in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

constexpr float PI = 3.14159265358979f;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

}  // namespace

TEST(TweenEaseTest, MatchesClosedFormulas) {
  // The overshoot that the Back eases must use when none is passed, since the calls below give
  // only the ease and the time.
  const float s = 1.70158f;
  // Times are chosen to land in particular branches. InOutQuad gives 2 * 0.25^2 = 0.125 in its
  // first half and 1 - 2 * 0.25^2 = 0.875 in its second. OutBounce at 0.2 lies before 1 / 2.75,
  // about 0.364, and so in the first arc, while 0.5 falls in the second arc.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.f - std::cos(PI / 4.f)},
      {Ease::OutSine, 0.5f, std::sin(PI / 4.f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1.f - std::cos(PI * 0.25f))},
      {Ease::InQuad, 0.25f, 0.0625f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 1.f - 8.f * std::pow(0.25f, 4.f)},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 16.f * std::pow(0.25f, 5.f)},
      {Ease::InExpo, 0.5f, std::pow(2.f, -5.f)},
      {Ease::OutExpo, 0.5f, 1.f - std::pow(2.f, -5.f)},
      {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.f, -5.f)},
      {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.25f, 0.5f * (1.f - std::sqrt(0.75f))},
      {Ease::InBack, 0.5f, 0.25f * ((s + 1.f) * 0.5f - s)},
      {Ease::OutBack, 0.5f, 1.f + 0.25f * ((s + 1.f) * -0.5f + s)},
      {Ease::InOutBack, 0.25f, 0.5f * 0.25f * ((s * 1.525f + 1.f) * 0.5f - s * 1.525f)},
      {Ease::OutElastic, 0.5f, std::pow(2.f, -5.f) * std::sin((5.f - 0.75f) * 2.f * PI / 3.f) + 1.f},
      {Ease::InElastic, 0.5f, -std::pow(2.f, -5.f) * std::sin((5.f - 10.75f) * 2.f * PI / 3.f)},
      {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f},
      {Ease::InBounce, 0.5f, 1.f - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f)},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::InOutBounce, 0.75f, 0.5f * (1.f + 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
  }
}

// Walks the enum by value, so an ease placed between Linear and InOutBounce is covered without
// further edits. The ends need care in the code under test: the plain InExpo formula gives 2^-10,
// about 0.00098, at time 0, far outside this tolerance.
TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f) << e;
  }
}

TEST(TweenEaseTest, BackOvershootAndElasticParametersApply) {
  // No overshoot turns OutBack into OutCubic.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.f), 0.875f, 1e-6f);
  // At 0.7 an overshoot of 3 gives 1 + 0.09 * (4 * -0.3 + 3) = 1.162, against about 1.080 with the
  // default.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 3.f), Easing::Evaluate(Ease::OutBack, 0.7f));
  // A larger amplitude swings further; a longer period changes the wave.
  EXPECT_GT(std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.f) - 1.f),
            std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f) - 1.f));
  // UNSET in the amplitude place keeps the default there, so only the period of 0.6 can cause the
  // difference.
  EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.3f, Easing::UNSET, 0.6f), Easing::Evaluate(Ease::OutElastic, 0.3f));
}

TEST(TweenCurveTest, HermiteBetweenKeysFlatOutside) {
  // The line rises 2 per unit of time. Outside its keys it holds the nearest end value instead of
  // running on.
  Curve line = Curve::Linear(0.f, 0.f, 2.f, 4.f);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(1.5f), 3.f, 1e-6f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.f), 0.f);
  EXPECT_FLOAT_EQ(line.Evaluate(5.f), 4.f);

  // Flat tangents: the smooth step 3s^2 - 2s^3.
  Curve s = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  EXPECT_NEAR(s.Evaluate(0.25f), 3.f * 0.0625f - 2.f * 0.015625f, 1e-6f);

  // Uneven tangents over a span of 2: h10 and h11 scale with the span.
  Curve c({Keyframe(0.f, 1.f, 0.f, 2.f), Keyframe(2.f, 3.f, -1.f, 0.f)});
  const float u = 0.5f;  // at time 1
  // Adds up to 0.5 + 0.5 + 1.5 + 0.25 = 2.75. Without the span factor of 2, the tangent terms
  // would be halved and give 2.375.
  const float expected = (2 * u * u * u - 3 * u * u + 1) * 1.f + (u * u * u - 2 * u * u + u) * 2.f * 2.f +
                         (-2 * u * u * u + 3 * u * u) * 3.f + (u * u * u - u * u) * 2.f * -1.f;
  EXPECT_NEAR(c.Evaluate(1.f), expected, 1e-6f);

  // An infinite outgoing tangent holds the key's value right up to the next key, where the Hermite
  // sum itself would not be finite. A curve with no keys evaluates to 0.
  Curve step({Keyframe(0.f, 1.f, 0.f, std::numeric_limits<float>::infinity()), Keyframe(1.f, 5.f)});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.f);
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0.f);
}

// AddKey returns the index where the key ended up, and a key at an existing time replaces the old
// one, so the length stays 2. Moving key 0 to time 2 carries it past the key at time 1, so indices
// held from before a move may name a different key.
TEST(TweenCurveTest, KeysStaySortedAndReplaceAtSameTime) {
  Curve c;
  c.AddKey(1.f, 10.f);
  EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
  EXPECT_EQ(c.AddKey(1.f, 20.f), 1);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c[1].value, 20.f);
  c.MoveKey(0, Keyframe(2.f, 7.f));
  EXPECT_FLOAT_EQ(c[0].time, 1.f);
  EXPECT_FLOAT_EQ(c[1].time, 2.f);
  EXPECT_THROW(c.RemoveKey(5), std::out_of_range);
}
