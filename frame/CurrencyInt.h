#pragma once
// Currency arithmetic on 32-bit integers; sums stop at the type's limits instead of wrapping,
// so a huge reward can never turn a balance negative.

#include <cstdint>
#include <limits>

#include "frame/Currency.h"

namespace Currency {

class CurrencyInt : public Currency<int32_t> {
 public:
  using Currency<int32_t>::Currency;

 protected:
  int32_t InternalAdd(int32_t a, int32_t b) const override {
    int32_t result;
    if (__builtin_add_overflow(a, b, &result)) {
      return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    return result;
  }
  int32_t InternalSubstract(int32_t a, int32_t b) const override {
    int32_t result;
    if (__builtin_sub_overflow(a, b, &result)) {
      return b < 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    return result;
  }
};

}  // namespace Currency
