/*
 * Turns the screen size into a single scale factor and passes it, with the reference pixel
 * density, to the canvas on the same object, provided that is a root canvas.
 */
#include "engine/canvas/CanvasScaler.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  float w = screen.x / referenceResolution.x;
  float h = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float t = Mathf::Clamp01(matchWidthOrHeight);
      // Halfway between 2 and 0.5 this gives exp2(0) = 1, where a plain average would give 1.25.
      // The size checks above keep both logarithms finite.
      return std::exp2(Mathf::LerpUnclamped(std::log2(w), std::log2(h), t));
    }
    case ScreenMatchMode::Expand: return Mathf::Min(w, h);
    case ScreenMatchMode::Shrink: return Mathf::Max(w, h);
  }
  return 1.f;
}

void CanvasScaler::Handle() {
  Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(
      ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine
