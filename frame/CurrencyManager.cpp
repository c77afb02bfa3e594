/*
 * Zeroes the coins won at each level load; the handler holds a bare this, so OnDestroy must
 * unsubscribe it.
 */
#include "frame/CurrencyManager.h"

#include "board/LevelView.h"
#include "frame/GameManager.h"

void CurrencyManager::Start() {
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelLoaded.Subscribe([this] { _currentCurrencyWon = 0; }, this);
  }
}

void CurrencyManager::OnDestroy() {
  if (Grid::LevelView* board = GameLevelView()) board->OnLevelLoaded.UnsubscribeOwner(this);
}
