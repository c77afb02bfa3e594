#pragma once
// Currency arithmetic on fixed-width integers with the type's wrap-around. The sums are taken
// on the unsigned type of the same width, where wrapping is defined, so an overflow never
// reaches signed arithmetic.

#include <type_traits>

#include "frame/Currency.h"

namespace Currency {

template <class T>
  requires std::is_integral_v<T> && std::is_signed_v<T>
class WrappingCurrency : public Currency<T> {
 public:
  using Currency<T>::Currency;

 protected:
  using Unsigned = std::make_unsigned_t<T>;

  T InternalAdd(T a, T b) const override {
    return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b)));
  }
  T InternalSubstract(T a, T b) const override {
    return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b)));
  }
};

}  // namespace Currency
