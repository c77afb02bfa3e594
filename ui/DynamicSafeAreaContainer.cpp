/*
 * Feeds a safe-area container with the screen's current safe area, a replaceable margin and the
 * rectangle properties it drives.
 */
#include "ui/DynamicSafeAreaContainer.h"

#include "engine/canvas/RectTransform.h"

namespace UI {

// Only stores the margins; no layout happens in this call.
void DynamicSafeAreaContainer::ChangeOffset(const engine::RectOffset& rect) { _mininumOffset = rect; }

void DynamicSafeAreaContainer::UpdateRectTransformTracker() {
  using engine::DrivenTransformProperties;
  // Cleared first, so that repeated calls do not pile up entries or keep an earlier target.
  drivenRectTransformTracker.Clear();
  engine::RectTransform* target = rectTransformTarget.Get();
  drivenRectTransformTracker.Add(this, target, DrivenTransformProperties::Anchors);
  drivenRectTransformTracker.Add(this, target, DrivenTransformProperties::SizeDelta);
  drivenRectTransformTracker.Add(this, target, DrivenTransformProperties::Pivot);
}

engine::Rect DynamicSafeAreaContainer::GetSafeArea() { return engine::Screen::safeArea(); }

std::string DynamicSafeAreaContainer::GetContainerName() { return "SimpleSafeAreaContainer"; }

void DynamicSafeAreaContainer::Awake() {
  ASafeAreaContainer::Awake();
  ApplySafeArea();
}

}  // namespace UI
