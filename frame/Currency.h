#pragma once
// The operations of a currency over a number type; where the value lives and how two amounts
// combine are left to the subclasses. A balance never goes below zero: spending more than it
// holds is refused.

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "frame/CurrencyBase.h"

namespace Currency {

template <class T>
class Currency : public CurrencyBase {
 public:
  Currency() = default;
  Currency(engine::Sprite* sprite, std::string richTextSymbol)
      : _sprite(sprite), _richTextSymbol(std::move(richTextSymbol)) {}

  engine::Sprite* GetSprite() const override { return _sprite; }
  std::string GetAmountString() const override {
    std::ostringstream text;
    text << Get();
    return text.str();
  }

  virtual std::string GetRichTextIcon() const { return "<sprite name=" + _richTextSymbol + ">"; }
  virtual T Get() const = 0;

  void Set(T value) {
    if (value < T{}) throw std::invalid_argument("A currency balance cannot be negative");
    InternalSetter(value);
    OnCurrencyUpdate.Invoke();
  }

  // A negative amount takes coins away, down to zero at most.
  void Add(T value) {
    T result = InternalAdd(Get(), value);
    if (result < T{}) result = T{};
    InternalSetter(result);
    OnCurrencyUpdate.Invoke();
  }

  // Callers check the balance first; a price above it changes nothing.
  void Spend(T value) {
    if (value < T{}) throw std::invalid_argument("Cannot spend a negative amount");
    if (Get() < value) {
      std::ostringstream text;
      text << "Not enough currency to spend " << value << ", the balance is " << Get();
      engine::Log::Warning(text.str());
      return;
    }
    InternalSetter(InternalSubstract(Get(), value));
    OnCurrencyUpdate.Invoke();
  }

  bool TrySpend(T value) {
    if (value < T{}) throw std::invalid_argument("Cannot spend a negative amount");
    if (Get() < value) return false;
    Spend(value);
    return true;
  }

 protected:
  virtual void InternalSetter(T value) = 0;
  virtual T InternalAdd(T a, T b) const = 0;
  virtual T InternalSubstract(T a, T b) const = 0;

 private:
  engine::Sprite* _sprite = nullptr;
  std::string _richTextSymbol;
};

}  // namespace Currency
