#pragma once
// The window's size in pixels (a phone-shaped 540x960 unless the backend says otherwise),
// its pixel density and the safe area, which the desktop simulates.

#include "engine/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static float dpi();
  static void SetDpi(float dpi);
  // The whole screen until a safe area is set; SetSafeArea(Rect{}) (empty) goes back to that.
  static Rect safeArea();
  static void SetSafeArea(const Rect& area);
  static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
  static void Reset();
};

}  // namespace engine
