#pragma once
// Simulates a phone's unsafe borders (a notch at the top, a home bar at the bottom...) on the
// desktop: insets in pixels that follow the window's size into Screen::safeArea. Canvases
// re-apply them every update, so a resize keeps the safe area right.

namespace engine {

struct SafeAreaInsets {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

class SafeAreaSimulation {
 public:
  static void SetInsets(const SafeAreaInsets& insets);
  // Back to the whole screen.
  static void Clear();
  static bool active();
  static SafeAreaInsets insets();
  // Writes the insets into Screen::safeArea for the current screen size (nothing when inactive).
  static void Apply();
};

}  // namespace engine
