/*
 * Keeps one shared set of insets and turns it into a rectangle written to Screen. SetInsets stores
 * non-negative values and applies them at once, Apply recomputes from the current screen size, and
 * after Clear further Apply calls do nothing.
 */
#include "engine/canvas/SafeAreaSimulation.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/Screen.h"

namespace engine {

namespace {
bool g_active = false;
SafeAreaInsets g_insets;
}  // namespace

void SafeAreaSimulation::SetInsets(const SafeAreaInsets& insets) {
  g_insets = {std::max(0.f, insets.left), std::max(0.f, insets.right), std::max(0.f, insets.top),
              std::max(0.f, insets.bottom)};
  g_active = true;
  Apply();
}

void SafeAreaSimulation::Clear() {
  g_active = false;
  g_insets = {};
  Screen::SetSafeArea(Rect());
}

bool SafeAreaSimulation::active() { return g_active; }
SafeAreaInsets SafeAreaSimulation::insets() { return g_insets; }

void SafeAreaSimulation::Apply() {
  if (!g_active) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float width = std::max(0.f, w - g_insets.left - g_insets.right);
  float height = std::max(0.f, h - g_insets.top - g_insets.bottom);
  // The bottom inset gives y, since y grows upward: on a 1000 by 2000 screen, top 100 and bottom
  // 50 give (0, 50, 1000, 1850).
  Rect area(std::min(g_insets.left, w), std::min(g_insets.bottom, h), width, height);
  if (!(Screen::safeArea() == area)) Screen::SetSafeArea(area);
}

}  // namespace engine
