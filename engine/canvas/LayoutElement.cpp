/*
 * Works out what a layout may read of one child along an axis: its minimum, preferred and flexible
 * size, and whether to skip it. The three size getters share Query, which merges the answers of
 * the enabled layout sources and then lets LayoutElement components replace the result. The
 * getters turn negative "not set" answers into 0.
 */
#include "engine/canvas/LayoutElement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {

// The largest value the components give, the LayoutElement's when it sets one.
template <class FromElement, class FromOverride>
float Query(const RectTransform* rect, float fallback, FromElement fromElement, FromOverride fromOverride) {
  if (!rect || !rect->gameObject()) return fallback;
  float value = fallback;
  bool any = false;
  for (const auto& owned : rect->gameObject()->componentList()) {
    Component* c = owned.get();
    if (!c->enabled() || !(c->kinds() & ComponentKind::LayoutSource)) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
      float v = fromElement(*e);
      // The first answer replaces the fallback even when negative; a lone flexible -1 leaves here
      // as -1 and GetFlexibleSize makes it 0.
      value = any ? std::max(value, v) : v;
      any = true;
    }
  }
  // Overrides come last and replace instead of joining the maximum, so they can also shrink: an
  // image preferring 200 with an override of 50 gives 50. Of several set values the last wins.
  for (LayoutElement* le : rect->gameObject()->GetComponents<LayoutElement>()) {
    if (!le->enabled()) continue;
    float v = fromOverride(*le);
    if (v >= 0.f) value = v;
  }
  return value;
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect || !rect->gameObject()) return true;
  for (LayoutElement* le : rect->gameObject()->GetComponents<LayoutElement>())
    if (le->enabled() && le->ignoreLayout) return true;
  return false;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return std::max(0.f, Query(
      rect, 0.f, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); },
      [axis](const LayoutElement& le) { return axis == 0 ? le.minWidth : le.minHeight; }));
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float pref = Query(
      rect, 0.f, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); },
      [axis](const LayoutElement& le) { return axis == 0 ? le.preferredWidth : le.preferredHeight; });
  // Never below the minimum: minimum 80 and preferred 50 give 80.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return std::max(0.f, Query(
      rect, 0.f, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
      [axis](const LayoutElement& le) { return axis == 0 ? le.flexibleWidth : le.flexibleHeight; }));
}

}  // namespace engine
