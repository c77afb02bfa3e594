/*
 * Holds two values of independent types; default construction value-initialises both, so numbers
 * start at 0.
 */
#pragma once

#include <utility>

namespace Utility {

template <class TValue1, class TValue2>
struct ValuePair {
  TValue1 Value1{};
  TValue2 Value2{};

  ValuePair() = default;
  ValuePair(TValue1 value1, TValue2 value2) : Value1(std::move(value1)), Value2(std::move(value2)) {}
};

}  // namespace Utility
