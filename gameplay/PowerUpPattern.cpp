/*
 * Turns a rectangle of offsets into the board's cell views with their delays; the board rules
 * compute the hits from the level's size and the firing cell's position.
 */
#include "gameplay/PowerUpPattern.h"

#include "board/BoardRules.h"
#include "board/CellView.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"

PowerUpPattern::Cells RectangularPowerUpPattern::GetDestructionPattern(Grid::CellView* cell) {
  Cells cells;
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = game ? game->LevelView.Get() : nullptr;
  // Without a cell or board the list is empty, so callers get no hits rather than a failure.
  if (!cell || !cell->Cell || !board) return cells;
  const std::shared_ptr<Grid::Level>& level = board->Level();
  if (!level) return cells;
  const std::vector<Grid::Rules::PatternHit> hits =
      Grid::Rules::RectanglePattern(level->Width(), level->Height(), cell->Cell->Position, Min, Max, MinDelay, DelayPerUnit);
  cells.reserve(hits.size());
  for (const Grid::Rules::PatternHit& hit : hits) {
    // Positions without a cell view are dropped.
    if (Grid::CellView* c = board->GetCellAtPosition(hit.cell.x, hit.cell.y)) cells.emplace_back(c, hit.delay);
  }
  return cells;
}
