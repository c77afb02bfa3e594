#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle, set by
// pressing or dragging along the slider.

#include "engine/Event.h"
#include "engine/canvas/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float minValue() const { return _minValue; }
  void SetMinValue(float value);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  float value() const;
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  float _minValue = 0.f;
  float _maxValue = 1.f;
  float _value = 0.f;
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
};

}  // namespace engine
