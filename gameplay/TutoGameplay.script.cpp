// TutoGameplay as scripts see it.
#include "gameplay/TutoGameplay.h"

#include "script/interpreter/TypeBuilder.h"

// Steps is bound as the whole list, so a script looks through it by MoveIndex where C++ calls
// GetTutoStep.
ZIBSCRIPT_REGISTER(TutoGameplay) {
  ZibScript::TypeBuilder<TutoGameplay>("TutoGameplay")
      .Field("LevelOfApparition", &TutoGameplay::LevelOfApparition)
      .Field("Steps", &TutoGameplay::Steps)
      .Constructor<>()
      .Unreachable({"GetTutoStep"}, "scripts have no out or reference parameters");
}
