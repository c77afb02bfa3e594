// The board's snapshot and its caretaker as scripts see them.
#include "board/PimboLevelMemento.h"

#include "board/Caretaker.h"
#include "board/LevelView.h"
#include "script/interpreter/TypeBuilder.h"

// Scripts can also construct an empty memento, but it fits no board that has cells:
// LevelView::Restore compares the sizes and throws before it changes anything.
ZIBSCRIPT_REGISTER(PimboLevelMemento) {
  using SnapshotSystem::PimboLevelMemento;
  ZibScript::TypeBuilder<SnapshotSystem::IMemento>("SnapshotSystem.IMemento");
  ZibScript::TypeBuilder<PimboLevelMemento>("SnapshotSystem.PimboLevelMemento")
      .Base<SnapshotSystem::IMemento>()
      .Field("Cells", &PimboLevelMemento::Cells)
      .Field("EntriesRandom", &PimboLevelMemento::EntriesRandom)
      .Field("ObjectivesProgress", &PimboLevelMemento::ObjectivesProgress)
      .Field("MovesMade", &PimboLevelMemento::MovesMade)
      .Field("MoveIndex", &PimboLevelMemento::MoveIndex)
      .Constructor<>();
  using BoardCaretaker = SnapshotSystem::Caretaker<Grid::LevelView, PimboLevelMemento>;
  // Caretaker is a template, and a script type needs a concrete class: this one, tied to the board
  // and its memento, takes the plain name. Its constructor wants the board and an int.
  ZibScript::TypeBuilder<BoardCaretaker>("SnapshotSystem.Caretaker")
      .Method("TakeSnapshot", &BoardCaretaker::TakeSnapshot)
      .Method("RestoreSnapshot", &BoardCaretaker::RestoreSnapshot)
      .Constructor<Grid::LevelView*, int>()
      .Unreachable({"OnSnapshotTaken", "OnSnapshotRestored"}, "scripts have no form for C++ events and callbacks");
}
