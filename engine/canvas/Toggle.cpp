/*
 * Keeps one flag and fades the graphic to match it. Clicks go through SetIsOn and so notify
 * listeners, while enabling snaps the graphic without raising the event.
 */
#include "engine/canvas/Toggle.h"

#include "engine/CloneMap.h"
#include "engine/canvas/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (_isOn == value) return;
  // Stored before the event, so a listener already reads the new value.
  _isOn = value;
  ShowGraphic(false);
  onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  _isOn = value;
  ShowGraphic(true);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic(true);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
}

}  // namespace engine
