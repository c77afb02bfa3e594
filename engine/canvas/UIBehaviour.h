#pragma once
// Base of the canvas components: told when their rectangle changes size.

#include "engine/Component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Component {
  ENGINE_COMPONENT_KIND(UIBehaviour, UIBehaviour)
 public:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour& other) = default;
  ~UIBehaviour() override = default;

  // The object's transform as a RectTransform, or nullptr.
  RectTransform* rectTransform() const;
  virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace engine
