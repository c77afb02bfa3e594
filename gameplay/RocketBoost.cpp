/*
 * Redirects a press anywhere in a column to the column's last row: on a board 9 high, row 8.
 */
#include "gameplay/RocketBoost.h"

#include "board/CellView.h"
#include "board/Level.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"

void RocketBoost::Use(Grid::CellView* cellView) {
  Grid::LevelView* board = GameLevelView();
  if (!cellView || !cellView->Cell || !board || !board->Level()) return;
  FireOn(board->GetCellAtPosition(cellView->Cell->Position.x, board->Level()->Height() - 1));
}
