#include "gameplay/TutoGameplay.h"

#include "script/interpreter/TypeBuilder.h"

bool TutoGameplay::GetTutoStep(int moveindex, const TutoStep*& tutoStep) const {
  for (const auto& step : Steps) {
    if (step.MoveIndex == moveindex) {
      tutoStep = &step;
      return true;
    }
  }
  tutoStep = nullptr;
  return false;
}

// The step lookup hands its step back through an out parameter, which scripts cannot pass.
ZIBSCRIPT_REGISTER(TutoGameplay) {
  ZibScript::TypeBuilder<TutoGameplay>("TutoGameplay")
      .Field("LevelOfApparition", &TutoGameplay::LevelOfApparition)
      .Field("Steps", &TutoGameplay::Steps)
      .Constructor<>();
}
