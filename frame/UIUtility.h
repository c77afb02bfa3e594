#pragma once
// Common button feedback and the screen rectangle of a UI element.

#include "engine/Math.h"

namespace engine {
class RectTransform;
}

namespace Utility {

class UIUtility {
 public:
  // The click sound of every button that carries the interface's button effect.
  static void OnButtonClicked();
  // Screen pixels (x min, y min, width, height) of an overlay-canvas rectangle.
  static engine::Rect GetRectTransformBoundsInScreenSpace(const engine::RectTransform& rect);
};

}  // namespace Utility
