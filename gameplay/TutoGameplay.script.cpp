// TutoGameplay as scripts see it.
#include "gameplay/TutoGameplay.h"

#include "script/interpreter/TypeBuilder.h"

// The step lookup hands its step back through an out parameter, which scripts cannot pass.
ZIBSCRIPT_REGISTER(TutoGameplay) {
  ZibScript::TypeBuilder<TutoGameplay>("TutoGameplay")
      .Field("LevelOfApparition", &TutoGameplay::LevelOfApparition)
      .Field("Steps", &TutoGameplay::Steps)
      .Constructor<>();
}
