/*
 * Derives one visual state from the interactable flag, the canvas groups and two pointer flags,
 * and fades the target graphic to that state's colour. Pointer handlers and SetInteractable change
 * the flags and then call DoStateTransition, which recomputes the state instead of taking it as an
 * argument. Update compares the result with the last shown state to catch changes that came
 * through no call here.
 */
#include "engine/canvas/Selectable.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  if (_interactable == value) return;
  _interactable = value;
  // A press in progress is dropped, so turning the control on again does not bring it back as
  // Pressed.
  if (!value) _isPointerDown = false;
  DoStateTransition(false);
}

bool Selectable::IsInteractable() const {
  return _interactable && (!gameObject() || CanvasGroup::GroupAllowsInteraction(gameObject()));
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the priority: Disabled hides a press, and a press hides the hover.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_isPointerDown) return SelectionState::Pressed;
  if (_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::DoStateTransition(bool instant) {
  SelectionState state = currentSelectionState();
  // Recorded before the early return below, so that without a graphic or tint Update does not
  // repeat the transition every frame.
  _shownState = state;
  if (!targetGraphic && gameObject()) targetGraphic.Reset(gameObject()->GetComponent<Graphic>());
  Graphic* g = targetGraphic.Get();
  if (transition != Transition::ColorTint || !g) return;
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    case SelectionState::Normal: break;
  }
  g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _isPointerDown = true;
  DoStateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // No interactable check here: a release must clear the press even if a canvas group blocked the
  // control meanwhile.
  _isPointerDown = false;
  DoStateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _isPointerInside = true;
  DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _isPointerInside = false;
  DoStateTransition(false);
}

void Selectable::Awake() {
  if (!targetGraphic && gameObject()) targetGraphic.Reset(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() { DoStateTransition(true); }

void Selectable::OnDisable() {
  _isPointerDown = false;
  _isPointerInside = false;
  DoStateTransition(true);
}

void Selectable::Update() {
  // Canvas groups may change interactability from above without telling us.
  if (currentSelectionState() != _shownState) DoStateTransition(false);
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

}  // namespace engine
