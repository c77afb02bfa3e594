#pragma once
// A currency counted in 64-bit integers.

#include <cstdint>

#include "frame/WrappingCurrency.h"

namespace Currency {

class CurrencyLong : public WrappingCurrency<int64_t> {
 public:
  using WrappingCurrency<int64_t>::WrappingCurrency;
};

}  // namespace Currency
