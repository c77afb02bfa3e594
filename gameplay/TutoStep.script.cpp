// TutoStep as scripts see it.
#include "gameplay/TutoStep.h"

#include "script/interpreter/TypeBuilder.h"

// The constructor takes no arguments, so a step made by a script starts at move 0, with a
// MinClusterSize of -1 and no concerned cells.
ZIBSCRIPT_REGISTER(TutoStep) {
  ZibScript::TypeBuilder<TutoStep>("TutoStep")
      .Field("MoveIndex", &TutoStep::MoveIndex)
      .Field("MinClusterSize", &TutoStep::MinClusterSize)
      .Field("ConcernedCellsPositions", &TutoStep::ConcernedCellsPositions)
      .Field("Caption", &TutoStep::Caption)
      .Field("ShowTutoHand", &TutoStep::ShowTutoHand)
      .Field("FocusItem", &TutoStep::FocusItem)
      .Constructor<>();
}
