#pragma once
// The in-level boosts. For now the start-up hook, whether boosts can be used in the current
// level, and the count of boosts used in it that the level's analytics report.

#include "engine/Component.h"

class BoostController : public engine::Component {
  ENGINE_COMPONENT(BoostController)

 public:
  // Boosts used since the level was loaded.
  int BoostUsedCount = 0;

  void Init() {}
  // From the boost unlock level on, in a level without tutorial.
  bool BoostEnabled() const;
};
