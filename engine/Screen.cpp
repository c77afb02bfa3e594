/*
 * Keeps the screen's values in one shared state that the setters correct on the way in, so the
 * getters can return them unchecked.
 */
#include "engine/Screen.h"

namespace engine {

namespace {

struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 160.f;
  bool hasSafeArea = false;
  Rect safeArea;
};

ScreenState& S() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int w, int h) {
  // At least 1 each way, so SetSize(0, -5) gives 1x1.
  S().width = w > 0 ? w : 1;
  S().height = h > 0 ? h : 1;
}

float Screen::dpi() { return S().dpi; }
void Screen::SetDpi(float value) { S().dpi = value > 0.f ? value : 160.f; }

Rect Screen::safeArea() {
  if (S().hasSafeArea) return S().safeArea;
  return Rect(0.f, 0.f, static_cast<float>(S().width), static_cast<float>(S().height));
}

void Screen::SetSafeArea(const Rect& area) {
  // A zero or negative side clears the flag, and safeArea() follows the current size again.
  S().hasSafeArea = area.width > 0.f && area.height > 0.f;
  S().safeArea = area;
}

void Screen::Reset() {
  S() = ScreenState{};
  orientation = ScreenOrientation::Portrait;
}

}  // namespace engine
