#include "frame/CurrencyManager.h"

#include "frame/GameManager.h"

void CurrencyManager::AddSoftCurrency(int amount) {
  GameManager* game = GameManager::Instance();
  if (game && game->Save()) game->Save()->Coins += amount;
}
