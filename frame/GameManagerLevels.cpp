// The level list and the board's side of the level commands. Level loading fills these in;
// until then the level index is kept and saved, and no board is driven.
#include <algorithm>

#include "frame/GameManager.h"

void GameManager::SortLevels() {}

void GameManager::SetLevelIndex(int level) {
  if (!_save) return;
  _save->LevelIndex = std::max(1, level);
  SaveImmediate();
}

bool GameManager::BoardHasLevel() const { return false; }

void GameManager::NewBoardLevel(int /*w*/, int /*h*/) {}

void GameManager::ResizeBoardLevel(int /*newW*/, int /*newH*/) {}

void GameManager::EndBoardLevel(bool /*completed*/) {}
