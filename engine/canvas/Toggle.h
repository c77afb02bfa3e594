#pragma once
// An on/off control: a click flips isOn, shows or hides its graphic and raises onValueChanged.

#include "engine/Event.h"
#include "engine/canvas/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  Toggle() = default;

  // Shown while on (the check mark).
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  bool _isOn = true;
  void ShowGraphic(bool instant);
};

}  // namespace engine
