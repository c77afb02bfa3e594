#pragma once
// A currency counted in 64-bit integers.

#include <cstdint>

#include "frame/SaturatingCurrency.h"

namespace Currency {

class CurrencyLong : public SaturatingCurrency<int64_t> {
 public:
  using SaturatingCurrency<int64_t>::SaturatingCurrency;
};

}  // namespace Currency
