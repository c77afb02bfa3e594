/*
 * Gives scripts the two data fields and the pool calls; New is their way to a hint, since the
 * constructor is private.
 */
#include "board/Hint.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(Hint) {
  ZibScript::TypeBuilder<Grid::Hint>("Grid.Hint")
      .Field("Cluster", &Grid::Hint::Cluster)
      .Field("Score", &Grid::Hint::Score)
      .Method("New", &Grid::Hint::New)
      .Method("Release", &Grid::Hint::Release)
      .Method("Reset", &Grid::Hint::Reset)
      .Method("CompareTo", &Grid::Hint::CompareTo);
}
