#pragma once
// Currency arithmetic on 64-bit integers, stopping at the type's limits like CurrencyInt.

#include <cstdint>
#include <limits>

#include "frame/Currency.h"

namespace Currency {

class CurrencyLong : public Currency<int64_t> {
 public:
  using Currency<int64_t>::Currency;

 protected:
  int64_t InternalAdd(int64_t a, int64_t b) const override {
    int64_t result;
    if (__builtin_add_overflow(a, b, &result)) {
      return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return result;
  }
  int64_t InternalSubstract(int64_t a, int64_t b) const override {
    int64_t result;
    if (__builtin_sub_overflow(a, b, &result)) {
      return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return result;
  }
};

}  // namespace Currency
