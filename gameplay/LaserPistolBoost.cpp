/*
 * Fires on column 0 of the pressed cell's row: pressing (4, 2) fires on (0, 2).
 */
#include "gameplay/LaserPistolBoost.h"

#include "board/CellView.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"

void LaserPistolBoost::Use(Grid::CellView* cellView) {
  Grid::LevelView* board = GameLevelView();
  if (!cellView || !cellView->Cell || !board) return;
  FireOn(board->GetCellAtPosition(0, cellView->Cell->Position.y));
}
