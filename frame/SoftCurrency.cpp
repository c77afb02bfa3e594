/*
 * Reads and writes the coin balance directly in the loaded save, holding no copy, so a newly
 * loaded save shows its own balance at once.
 */
#include "frame/SoftCurrency.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "frame/GameManager.h"

namespace Currency {

int32_t SoftCurrency::Get() const {
  GameManager* game = GameManager::Instance();
  return game && game->Save() ? game->Save()->Coins : 0;
}

std::string SoftCurrency::GetAmountString() const { return engine::Format("{0:N0}", Get()); }

// Changes the save in memory; nothing here writes it to disk.
void SoftCurrency::InternalSetter(int32_t value) {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) {
    engine::Log::Warning("Coins changed before the save was loaded: the change is lost");
    return;
  }
  game->Save()->Coins = value;
}

}  // namespace Currency
