#pragma once
// The coins, kept in the loaded save as Save::Coins.

#include "frame/CurrencyInt.h"

namespace Currency {

class SoftCurrency final : public CurrencyInt {
 public:
  using CurrencyInt::CurrencyInt;

  // 0 while no save is loaded.
  int32_t Get() const override;
  // Grouped by thousands with commas, no decimals, whatever the device's language.
  std::string GetAmountString() const override;

 protected:
  void InternalSetter(int32_t value) override;
};

}  // namespace Currency
