/*
 * Lets scripts create a simulation state and reach its parent and its list of moves.
 */
#include "board/SimulationState.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SimulationState) {
  ZibScript::TypeBuilder<Grid::SimulationState>("Grid.SimulationState")
      .Field("Parent", &Grid::SimulationState::Parent)
      .Field("SelectedMoves", &Grid::SimulationState::SelectedMoves)
      .Constructor<>();
}
