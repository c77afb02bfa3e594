#include "gameplay/PowerUpPattern.h"

#include <cmath>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"

PowerUpPattern::Cells RectangularPowerUpPattern::GetDestructionPattern(Grid::CellView* cell) {
  Cells cells;
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = game ? game->LevelView.Get() : nullptr;
  if (!cell || !cell->Cell || !board) return cells;
  const engine::Vector2Int at = cell->Cell->Position;
  for (int dx = Min.x; dx <= Max.x; ++dx) {
    for (int dy = Min.y; dy <= Max.y; ++dy) {
      Grid::CellView* c = board->GetCellAtPosition(at.x + dx, at.y + dy);
      if (!c || c == cell) continue;
      cells.emplace_back(c, MinDelay + std::sqrt(static_cast<float>(dx * dx + dy * dy)) * DelayPerUnit);
    }
  }
  return cells;
}
