/*
 * Checks that seeded random streams repeat, that ranges keep their bounds and a rough spread, and
 * that the generator behind them can be replaced.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>

using engine::Random;

TEST(Random, SeededStreamsRepeat) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(first[i], Random::Range(0, 1000));
  Random::InitState(43);
  int same = 0;
  for (int i = 0; i < 8; ++i) same += Random::Range(0, 1000) == first[i];
  EXPECT_LT(same, 3);
}

TEST(Random, RangesStayInBounds) {
  Random::InitState(7);
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) {
    int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen[v]++;
    float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // The five values are -2 to 2, the upper bound being exclusive. An even spread gives 3000 / 5 =
  // 600 of each, so 450 leaves room for chance.
  EXPECT_EQ(5u, seen.size());
  for (auto& [v, n] : seen) EXPECT_GT(n, 450) << v;  // roughly uniform
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(4, Random::Range(4, 4));
  EXPECT_EQ(4, Random::Range(4, 1));
  // This span does not fit in a signed 32-bit int.
  int wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
  int deep = 0;
  for (int i = 0; i < 1000; ++i) {
    const engine::Vector3 p = Random::insideUnitSphere();
    ASSERT_LE(p.sqrMagnitude(), 1.0001f);
    deep += p.z < -0.5f;
  }
  EXPECT_GT(deep, 100);  // about a sixth of the ball lies below z = -0.5
}

namespace {
// Yields zero each time, which maps to the lower end of a range.
class FixedSource : public engine::RandomSource {
 public:
  uint32_t NextUInt() override { return 0; }
  void Seed(uint32_t) override {}
};
}  // namespace

TEST(Random, SourceCanBeSwapped) {
  Random::SetSource(std::make_unique<FixedSource>());
  EXPECT_EQ(10, Random::Range(10, 20));
  EXPECT_EQ(0.0f, Random::value());
  // Otherwise the fixed source would go on answering later tests.
  Random::SetSource(nullptr);
}
