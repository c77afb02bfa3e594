#pragma once
// The gameplay tutorial of one level: its steps, looked up by the number of moves made.

#include <string>
#include <vector>

#include "gameplay/TutoStep.h"

class TutoGameplay {
 public:
  std::string LevelOfApparition;  // the level's file name
  std::vector<TutoStep> Steps;

  // The first step shown at this move; false and null when there is none.
  bool GetTutoStep(int moveindex, const TutoStep*& tutoStep) const;
};
