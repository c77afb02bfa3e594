#pragma once
// Sets its canvas's scale factor from the screen size: constant, or relative to a reference
// resolution matched by width, by height or a blend of both (in log space).

#include "engine/Math.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
  ENGINE_COMPONENT_KIND(CanvasScaler, CanvasScaler)
  ENGINE_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;  // for ConstantPixelSize
  Vector2 referenceResolution{800.f, 600.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 scales by width, 1 by height.
  float matchWidthOrHeight = 0.f;
  float referencePixelsPerUnit = 100.f;

  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies the factor to the canvas on the same object.
  void Handle();
};

}  // namespace engine
