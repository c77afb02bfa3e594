#pragma once
// The coin holder; for now coins go straight to the save.

#include "engine/Component.h"

class CurrencyManager : public engine::Component {
  ENGINE_COMPONENT(CurrencyManager)

 public:
  int CurrentCurrencyWon = 0;

  void AddSoftCurrency(int amount);
};
