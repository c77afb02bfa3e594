#pragma once
// Blurs what the camera on the same object drew, before the canvas is drawn over it.
// Enabling the component is the switch; amount runs from 0 (sharp) to 1 (fully blurred).
// A subclass that keeps its amount elsewhere answers through BlurAmount.

#include "engine/Component.h"

namespace engine {

class FullScreenBlur : public Component {
  ENGINE_COMPONENT_KIND(FullScreenBlur, FullScreenBlur)
  ENGINE_COMPONENT(FullScreenBlur)

 public:
  FullScreenBlur() = default;
  FullScreenBlur(const FullScreenBlur& other) = default;

  float amount = 1.f;
  virtual float BlurAmount() const { return amount; }
  // Blur radius in screen pixels at amount 1.
  static constexpr int MAX_RADIUS = 12;
  int radius() const;
};

}  // namespace engine
