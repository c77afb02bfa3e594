#pragma once
// What every currency offers: a change event, a picture and a display text.

#include <string>

#include "engine/Event.h"
#include "engine/draw/Sprite.h"

namespace Currency {

class CurrencyBase {
 public:
  virtual ~CurrencyBase() = default;

  // Raised after every change of the value.
  engine::Event<> OnCurrencyUpdate;

  virtual engine::Sprite* GetSprite() const = 0;
  virtual std::string GetAmountString() const = 0;
};

}  // namespace Currency
