#pragma once
// Sizes a layout asks of a child. Components that know their natural size (images, labels,
// nested layouts) implement ILayoutElement; a LayoutElement component overrides them.

#include "engine/canvas/UIBehaviour.h"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0.f; }
  virtual float minHeight() const { return 0.f; }
  virtual float preferredWidth() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleWidth() const { return -1.f; }
  virtual float flexibleHeight() const { return -1.f; }
};

// Values below 0 mean "not set".
class LayoutElement : public UIBehaviour {
  ENGINE_COMPONENT_KIND(LayoutElement, LayoutElement)
  ENGINE_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  float minWidth = -1.f;
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;

  // Whether the values differ from the last call's.
  bool SettingsChanged() {
    const float now[7] = {ignoreLayout ? 1.f : 0.f, minWidth,      minHeight,     preferredWidth,
                          preferredHeight,          flexibleWidth, flexibleHeight};
    bool changed = !_remembered.known;
    for (int i = 0; i < 7; ++i) changed = changed || now[i] != _remembered.values[i];
    for (int i = 0; i < 7; ++i) _remembered.values[i] = now[i];
    _remembered.known = true;
    return changed;
  }

 private:
  // Runtime state: a copy compares afresh.
  struct Remembered {
    float values[7] = {};
    bool known = false;
    Remembered() = default;
    Remembered(const Remembered&) {}
    Remembered& operator=(const Remembered&) { return *this; }
  } _remembered;
};

// What layouts read of a child, axis 0 horizontal, 1 vertical.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
