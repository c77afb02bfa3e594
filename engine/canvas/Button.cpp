/*
 * Pointer clicks with button 0 and scripted presses both go through Press, which raises onClick
 * only while the button is active, enabled and interactable.
 */
#include "engine/canvas/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
