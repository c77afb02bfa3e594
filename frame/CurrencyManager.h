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

  // Each loaded level starts with no coins won. The subscription waits for the first frame:
  // the scene is assembled in code and the game manager that holds the board comes later.
  void Start() override;
  void OnDestroy() override;

 private:
  int _currentCurrencyWon = 0;
};
