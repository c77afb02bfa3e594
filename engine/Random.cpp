/*
 * Runs two separate generators: a replaceable one behind Random and a fixed one behind
 * CosmeticRandom. Each is built on first use with a seed from the clock, and InitState makes its
 * sequence repeatable. Both share the same helpers, which turn raw 32-bit draws into floats and
 * points.
 */
#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

// Advances the caller's state, so repeated calls in Seed give different words.
uint32_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

std::unique_ptr<RandomSource>& Current() {
  static std::unique_ptr<RandomSource> source = std::make_unique<XorShiftSource>(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return source;
}

XorShiftSource& Cosmetic() {
  // The xor keeps this seed apart from the global one even if both read the same clock value.
  static XorShiftSource source(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                               0x9E3779B9u);
  return source;
}

// Dividing by the largest draw makes both 0 and 1 reachable.
float ValueOf(RandomSource& source) { return static_cast<float>(source.NextUInt() / 4294967295.0); }

Vector2 InsideUnitCircleOf(RandomSource& source) {
  float angle = ValueOf(source) * 2.0f * 3.14159265358979f;
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // gives 0.5.
  float radius = std::sqrt(ValueOf(source));
  return Vector2{std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

void XorShiftSource::Seed(uint32_t seed) {
  uint64_t state = seed;
  _x = SplitMix(state);
  _y = SplitMix(state);
  _z = SplitMix(state);
  _w = SplitMix(state);
  // From an all-zero state xorshift would give 0 forever.
  if ((_x | _y | _z | _w) == 0) _w = 1;
}

uint32_t XorShiftSource::NextUInt() {
  uint32_t t = _x ^ (_x << 11);
  _x = _y;
  _y = _z;
  _z = _w;
  _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
  return _w;
}

RandomSource& Random::Source() { return *Current(); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  // Null brings the fixed default seed, not a clock seed, so the sequence after it is repeatable.
  Current() = source ? std::move(source) : std::make_unique<XorShiftSource>();
}

void Random::InitState(int seed) { Source().Seed(static_cast<uint32_t>(seed)); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the distance between two ints can overflow int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  // A span of 10 gives the limit 4294967290, so the top six draws are taken again.
  do {
    draw = Source().NextUInt();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::value() { return ValueOf(Source()); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 Random::insideUnitCircle() { return InsideUnitCircleOf(Source()); }

Vector3 Random::insideUnitSphere() {
  // A uniform direction and a radius by the cube root: no rejection loop, so any source ends.
  const float z = 2.f * value() - 1.f;
  const float angle = value() * 2.0f * 3.14159265358979f;
  // Volume grows with the cube: a draw of 0.125 gives radius 0.5.
  const float radius = std::cbrt(value());
  const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
  return Vector3{ring * std::cos(angle) * radius, ring * std::sin(angle) * radius, z * radius};
}

float CosmeticRandom::value() { return ValueOf(Cosmetic()); }

float CosmeticRandom::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 CosmeticRandom::insideUnitCircle() { return InsideUnitCircleOf(Cosmetic()); }

void CosmeticRandom::InitState(int seed) { Cosmetic().Seed(static_cast<uint32_t>(seed)); }

}  // namespace engine
