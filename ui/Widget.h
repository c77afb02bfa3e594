#pragma once
// Base of the widgets that the UI controller hands out and takes back.

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace UI {

class Widget : public engine::Component {
 public:
  Widget() = default;
  Widget(const Widget& other) = default;
  ~Widget() override = default;

  // The widget's transform when it is a UI rectangle, else null.
  engine::RectTransform* rectTransform() const;
  // Moves under rt on top of its siblings, keeping its local placement, at the anchor point.
  void Request(engine::RectTransform* rt);
  // What the widget does when it is given back.
  virtual void Discard() = 0;
};

}  // namespace UI
