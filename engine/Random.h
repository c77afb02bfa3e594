#pragma once
// The engine's global generator, for choices that need not replay. Seedable and swappable.

#include <cstdint>
#include <memory>

#include "engine/Vector.h"

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t NextUInt() = 0;
  virtual void Seed(uint32_t seed) = 0;
};

// xorshift128 seeded through splitmix, so nearby seeds give unrelated streams.
class XorShiftSource final : public RandomSource {
 public:
  explicit XorShiftSource(uint32_t seed = 0x2545F491u) { Seed(seed); }
  uint32_t NextUInt() override;
  void Seed(uint32_t seed) override;

 private:
  uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

class Random {
 public:
  // [minInclusive, maxExclusive); gives minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static void InitState(int seed);
  // Replaces the generator (tests); null restores the default one.
  static void SetSource(std::unique_ptr<RandomSource> source);
  static RandomSource& Source();
};

// A generator of its own for draws that only change how things look (a face's blinks and
// wobble, a piece's swing): how many such objects are built, and when, then never moves the
// global generator that the game's choices and the level simulator draw from.
class CosmeticRandom {
 public:
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static void InitState(int seed);
};

}  // namespace engine
