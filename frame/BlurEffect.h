#pragma once
// The full-screen blur behind panels: the component's enabled flag is the switch, Amount runs
// from 0 (sharp) to 1 (fully blurred). The drawing backend reads both.

#include "engine/Component.h"

class BlurEffect : public engine::Component {
  ENGINE_COMPONENT(BlurEffect)

 public:
  float Amount = 0;
};
