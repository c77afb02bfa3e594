/*
 * Pins the generator to exact numbers, so that a seed keeps giving the same draws. The constructor
 * advances the given seed by one step, while Seed and SetSeed handle the raw state. Next scales a
 * raw 32-bit draw into a range whose upper end is excluded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "board/DeterministicRandom.h"

using Grid::DeterministicRandom;

namespace {

// The generator is taken by reference, so each call continues its sequence; a copy would repeat
// the same draws.
std::vector<int> Draw(DeterministicRandom& random, int count, int min, int max) {
  std::vector<int> values;
  for (int i = 0; i < count; i++) values.push_back(random.Next(min, max));
  return values;
}

}  // namespace

// Seed 0 leaves only the increment, 11, and seed 1 adds the multiplier: 25214903917 + 11 =
// 25214903928. NextInt steps again and returns the upper 32 of the 48 state bits as a signed
// number.
TEST(DeterministicRandom, SeedIsOneStepOfTheRecurrence) {
  DeterministicRandom one(1);
  EXPECT_EQ(one.Seed(), 25214903928LL);
  EXPECT_EQ(one.NextInt(), -1151252339);
  EXPECT_EQ(one.NextInt(), -549383847);
  EXPECT_EQ(one.NextInt(), 1612966641);

  DeterministicRandom zero(0);
  EXPECT_EQ(zero.Seed(), 11);
  EXPECT_EQ(zero.NextInt(), 4232237);
  EXPECT_EQ(zero.NextInt(), 178803790);

  // A seed whose product with the multiplier overflows 64 bits.
  DeterministicRandom large(int64_t{1} << 47);
  EXPECT_EQ(large.Seed(), 140737488355339LL);
  EXPECT_EQ(large.NextInt(), -2143251411);
}

TEST(DeterministicRandom, RangedDrawsMatchKnownSequences) {
  DeterministicRandom ranged(1);
  // The size of the raw draw is scaled to the range: 1151252339 / 2147483647 * 100 is about 53.6,
  // giving 53.
  EXPECT_EQ(Draw(ranged, 5, 0, 100), (std::vector<int>{53, 25, 75, 41, 72}));
  DeterministicRandom capped(1);
  std::vector<int> values;
  for (int i = 0; i < 5; i++) values.push_back(capped.Next(100));
  EXPECT_EQ(values, (std::vector<int>{53, 25, 75, 41, 72}));

  DeterministicRandom dice(12345);
  EXPECT_EQ(Draw(dice, 8, 0, 6), (std::vector<int>{2, 0, 4, 0, 0, 1, 2, 3}));
  DeterministicRandom spawn(7 + 452 * 3);  // third entrance of a level played with seed 7
  EXPECT_EQ(Draw(spawn, 6, -50, 50), (std::vector<int>{12, -41, 6, -41, -38, -19}));
}

TEST(DeterministicRandom, SeedReadsAndRestoresTheRawState) {
  DeterministicRandom random(99);
  random.NextInt();
  const int64_t saved = random.Seed();
  const auto first = Draw(random, 10, 0, 1000);
  // SetSeed must not apply the constructor's step, or the replay would start one draw late.
  random.SetSeed(saved);
  EXPECT_EQ(Draw(random, 10, 0, 1000), first);
}

TEST(DeterministicRandom, SingleValueRangesNeverMove) {
  DeterministicRandom random(3);
  for (int i = 0; i < 200; i++) {
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(random.Next(0, 1), 0);
    EXPECT_EQ(random.Next(1), 0);
  }
}

TEST(DeterministicRandom, ExtremeDrawsStayInsideTheRange) {
  // States whose next step yields 2147483647, -2147483647 and -2147483648: the formula would reach
  // the excluded end (or have no |v| at all) for exactly these three.
  for (int64_t state : {146857730845353LL, 67238277884585LL, 247785492720297LL}) {
    DeterministicRandom random(0);
    // Each draw advances the state, so it is put back before every call.
    random.SetSeed(state);
    EXPECT_EQ(random.Next(0, 100), 99) << state;
    random.SetSeed(state);
    EXPECT_EQ(random.Next(10), 9) << state;
    random.SetSeed(state);
    EXPECT_EQ(random.Next(3, 4), 3) << state;
  }
}

TEST(DeterministicRandom, NegativeSeedIsRefused) {
  try {
    DeterministicRandom random(-1);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Bad seed");
  }
}
