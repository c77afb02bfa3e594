#include "frame/CurrencyManager.h"

#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

void CurrencyManager::Start() {
  GameManager* game = GameManager::Instance();
  if (Grid::LevelView* board = game ? game->LevelView.Get() : nullptr) {
    board->OnLevelLoaded.Subscribe([this] { _currentCurrencyWon = 0; }, this);
  }
}

void CurrencyManager::OnDestroy() {
  GameManager* game = GameManager::Instance();
  if (Grid::LevelView* board = game ? game->LevelView.Get() : nullptr) board->OnLevelLoaded.UnsubscribeOwner(this);
}

ZIBSCRIPT_REGISTER(CurrencyManager) {
  ZibScript::TypeBuilder<CurrencyManager>("CurrencyManager")
      .Base<engine::Component>()
      .Field("softCurrency", &CurrencyManager::softCurrency)
      .Property("CurrentCurrencyWon", &CurrencyManager::CurrentCurrencyWon, &CurrencyManager::SetCurrentCurrencyWon)
      .Method("AddSoftCurrency", &CurrencyManager::AddSoftCurrency);
}
