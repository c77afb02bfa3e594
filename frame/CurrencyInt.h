#pragma once
// A currency counted in 32-bit integers.

#include <cstdint>

#include "frame/WrappingCurrency.h"

namespace Currency {

class CurrencyInt : public WrappingCurrency<int32_t> {
 public:
  using WrappingCurrency<int32_t>::WrappingCurrency;
};

}  // namespace Currency
