#pragma once
// Currency arithmetic on integers whose sums stop at the type's limits instead of wrapping,
// so a huge reward can never turn a balance negative.

#include <limits>

#include "frame/Currency.h"

namespace Currency {

template <class T>
class SaturatingCurrency : public Currency<T> {
 public:
  using Currency<T>::Currency;

 protected:
  T InternalAdd(T a, T b) const override {
    T result;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
  }
  T InternalSubstract(T a, T b) const override {
    T result;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
  }
};

}  // namespace Currency
