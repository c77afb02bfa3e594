#pragma once
// The seeded generator that makes a level's fills replay identically: a 48-bit linear congruential
// generator (multiplier 0x5DEECE66D, increment 11), seeded by one step of the recurrence.
//
// Every draw advances the state by exactly one step, so callers must keep the number and order of
// their draws: a pick from a list of n > 1 entries draws Next(0, n) (none for 0 or 1 entries), and a
// shuffle of n entries swaps entry i with entry Next(i, n) for i = 0 .. n - 1, n draws in all.

#include <cstdint>

namespace Grid {

class DeterministicRandom {
 public:
  static constexpr int64_t a = 0x5DEECE66DLL;
  static constexpr int64_t c = 11;

  // Throws std::invalid_argument("Bad seed") for a negative seed.
  explicit DeterministicRandom(int64_t seed);

  // Bits 16 to 47 of the next state, as a signed 32-bit value.
  int NextInt();
  // The next state shifted right by 48 - bits.
  int next(int bits);
  // From min up to and excluding max.
  int Next(int min, int max);
  // From 0 up to and excluding max.
  int Next(int max);

  // The raw state, for snapshots: setting a value read earlier repeats the draws from there.
  int64_t Seed() const { return seed; }
  void SetSeed(int64_t value) { seed = value; }

 private:
  static constexpr uint64_t MASK = (uint64_t{1} << 48) - 1;

  void Step();
  // |v| of a drawn value, kept below 2147483647 so that a ranged draw never reaches its end.
  static int64_t Magnitude(int v);

  int64_t seed;
};

}  // namespace Grid
