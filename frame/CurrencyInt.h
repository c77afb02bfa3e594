#pragma once
// A currency counted in 32-bit integers.

#include <cstdint>

#include "frame/SaturatingCurrency.h"

namespace Currency {

class CurrencyInt : public SaturatingCurrency<int32_t> {
 public:
  using SaturatingCurrency<int32_t>::SaturatingCurrency;
};

}  // namespace Currency
