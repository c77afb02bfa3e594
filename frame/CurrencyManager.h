#pragma once
// Holds the coin currency and counts the coins won in the current level.

#include "engine/Component.h"
#include "frame/SoftCurrency.h"

class CurrencyManager : public engine::Component {
  ENGINE_COMPONENT(CurrencyManager)

 public:
  // Its picture and icon name are set by the scene.
  Currency::SoftCurrency softCurrency;

  int CurrentCurrencyWon() const { return _currentCurrencyWon; }
  void SetCurrentCurrencyWon(int value) { _currentCurrencyWon = value; }

  // The debug command AddCoins and GameManager::AddCoins come through here.
  void AddSoftCurrency(int amount) { softCurrency.Add(amount); }

 private:
  int _currentCurrencyWon = 0;
};
