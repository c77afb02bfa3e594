/*
 * Holds a raw value and shows it by moving the anchors of the fill and handle rectangles. Every
 * write to the value ends in Set, which clamps, redraws and may notify. Presses and drags reach it
 * through UpdateDrag, which turns the pointer position into a fraction from 0 to 1.
 */
#include "engine/canvas/Slider.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
  // The limits are ordered first, so a range set with min above max still clamps.
  float lo = Mathf::Min(_minValue, _maxValue), hi = Mathf::Max(_minValue, _maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = Mathf::Round(v);
  return v;
}

// wholeNumbers is a public field that can change without a Set, so the value is rounded on reading
// too.
float Slider::value() const { return wholeNumbers ? Mathf::Round(_value) : _value; }

void Slider::Set(float v, bool notify) {
  float clamped = ClampValue(v);
  if (_value == clamped) {
    // The value may be the same while its place in the range is not: 5 in 0..10 sits at 0.5, in
    // 0..20 at 0.25.
    UpdateVisuals();
    return;
  }
  _value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(clamped);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  _minValue = v;
  Set(_value, true);
}

void Slider::SetMaxValue(float v) {
  _maxValue = v;
  Set(_value, true);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(_minValue, _maxValue)) return 0.f;
  return Mathf::InverseLerp(_minValue, _maxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(_minValue, _maxValue, v)); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 aMin = Vector2::zero, aMax = Vector2::one;
    if (reverse) aMin[axis] = 1.f - n;
    else aMax[axis] = n;
    fill->SetAnchorMin(aMin);
    fill->SetAnchorMax(aMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 aMin = Vector2::zero, aMax = Vector2::one;
    // Equal min and max pin the handle to a point along the axis, while it still spans the other
    // one: n = 0.25 reversed gives 0.75.
    aMin[axis] = aMax[axis] = reverse ? 1.f - n : n;
    handle->SetAnchorMin(aMin);
    handle->SetAnchorMax(aMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = rectTransform();
  if (!area || !IsInteractable()) return;
  Vector3 local = area->InverseTransformPoint({e.position.x, e.position.y, 0.f});
  Rect r = area->rect();
  int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0.f) return;
  // Measured from the rectangle's own edge, as r.x need not be 0: with r.x = -50, width 200 and
  // local.x = 0, t is 0.25.
  float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.f - t;
  SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { UpdateDrag(eventData); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
}

}  // namespace engine
