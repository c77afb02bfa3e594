#include "board/DeterministicRandom.h"

#include <stdexcept>


namespace Grid {

namespace {
constexpr int64_t INT_MAX_VALUE = 2147483647;
}

DeterministicRandom::DeterministicRandom(int64_t value) {
  if (value < 0) throw std::invalid_argument("Bad seed");
  // Unsigned arithmetic: the product wraps, and its low 48 bits are what the recurrence keeps.
  seed = static_cast<int64_t>((static_cast<uint64_t>(value) * static_cast<uint64_t>(a) + static_cast<uint64_t>(c)) &
                              MASK);
}

void DeterministicRandom::Step() {
  seed = static_cast<int64_t>((static_cast<uint64_t>(seed) * static_cast<uint64_t>(a) + static_cast<uint64_t>(c)) &
                              MASK);
}

int DeterministicRandom::NextInt() {
  Step();
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seed) >> 16));
}

int DeterministicRandom::next(int bits) {
  Step();
  // A 64-bit shift count is taken modulo 64, as the original arithmetic does.
  const unsigned shift = static_cast<unsigned>(48 - bits) & 63u;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seed) >> shift));
}

int64_t DeterministicRandom::Magnitude(int v) {
  // |v| is 2147483647 for v = +-2147483647 and 2147483648 for v = -2147483648; any of them would
  // put the draw on its excluded end. 2147483646 lands on the last value inside the range.
  const int64_t m = v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return m >= INT_MAX_VALUE ? INT_MAX_VALUE - 1 : m;
}

int DeterministicRandom::Next(int min, int max) {
  const int64_t m = Magnitude(NextInt());
  const int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min);
  const auto quotient = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(span * m / INT_MAX_VALUE)));
  return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(quotient));
}

int DeterministicRandom::Next(int max) {
  const int64_t m = Magnitude(NextInt());
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(m * static_cast<int64_t>(max) / INT_MAX_VALUE)));
}

}  // namespace Grid
