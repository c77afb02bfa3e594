#include "frame/CurrencyManager.h"

#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

void CurrencyManager::Start() {
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelLoaded.Subscribe([this] { _currentCurrencyWon = 0; }, this);
  }
}

void CurrencyManager::OnDestroy() {
  if (Grid::LevelView* board = GameLevelView()) board->OnLevelLoaded.UnsubscribeOwner(this);
}

ZIBSCRIPT_REGISTER(CurrencyManager) {
  ZibScript::TypeBuilder<CurrencyManager>("CurrencyManager")
      .Base<engine::Component>()
      .Field("softCurrency", &CurrencyManager::softCurrency)
      .Property("CurrentCurrencyWon", &CurrencyManager::CurrentCurrencyWon, &CurrencyManager::SetCurrentCurrencyWon)
      .Method("AddSoftCurrency", &CurrencyManager::AddSoftCurrency);
}
