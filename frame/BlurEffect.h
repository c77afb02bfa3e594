#pragma once
// The full-screen blur behind panels: the component's enabled flag is the switch, Amount runs
// from 0 (sharp) to 1 (fully blurred). Placed beside the camera, the drawing backend blurs
// what that camera drew.

#include "engine/draw/FullScreenBlur.h"

class BlurEffect : public engine::FullScreenBlur {
  ENGINE_COMPONENT(BlurEffect)

 public:
  float Amount = 0;

  float BlurAmount() const override { return Amount; }
};
