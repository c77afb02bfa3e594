#pragma once
// The operations of a currency over a number type; where the value lives and how two amounts
// combine are left to the subclasses. There is no lower bound: spending more than the balance
// leaves it negative, and callers that must not go below zero check first (or use TrySpend).

#include <sstream>
#include <string>
#include <utility>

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
    InternalSetter(value);
    OnCurrencyUpdate.Invoke();
  }

  void Add(T value) {
    InternalSetter(InternalAdd(Get(), value));
    OnCurrencyUpdate.Invoke();
  }

  void Spend(T value) {
    InternalSetter(InternalSubstract(Get(), value));
    OnCurrencyUpdate.Invoke();
  }

  bool TrySpend(T value) {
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
