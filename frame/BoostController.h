#pragma once
// The in-level boosts; for now only the start-up hook.

#include "engine/Component.h"

class BoostController : public engine::Component {
  ENGINE_COMPONENT(BoostController)

 public:
  void Init() {}
};
