#include "frame/BoostController.h"

#include "board/LevelView.h"
#include "frame/GameManager.h"

bool BoostController::BoostEnabled() const {
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = game ? game->LevelView.Get() : nullptr;
  if (!game || !game->Save() || !board) return false;
  return game->Save()->LevelIndex >= game->ApparitionValues()->BoostEnableLevel && board->IsCurrentLevelWithoutTuto();
}
