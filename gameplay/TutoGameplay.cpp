/*
 * Finds a tutorial step by scanning Steps in order for an exact move number.
 */
#include "gameplay/TutoGameplay.h"


bool TutoGameplay::GetTutoStep(int moveindex, const TutoStep*& tutoStep) const {
  for (const auto& step : Steps) {
    if (step.MoveIndex == moveindex) {
      // Points into Steps itself, so the result is valid only while that vector is left unchanged.
      tutoStep = &step;
      return true;
    }
  }
  tutoStep = nullptr;
  return false;
}
