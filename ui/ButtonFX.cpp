/*
 * Plays the common click feedback for the button found on its own object, listening only while the
 * component is enabled.
 */
#include "ui/ButtonFX.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "frame/UIUtility.h"

namespace UI {

void ButtonFX::OnButtonClicked() { Utility::UIUtility::OnButtonClicked(); }

void ButtonFX::Awake() { _button = GetComponent<engine::Button>(); }

void ButtonFX::OnEnable() {
  engine::Button* button = _button.Get();
  // An existing token means the handler is already attached; a second one would double the
  // feedback on each click.
  if (!button || _clickToken) return;
  engine::Ref<ButtonFX> self(this);
  _clickToken = button->onClick.Subscribe([self] {
    if (ButtonFX* fx = self.Get()) fx->OnButtonClicked();
  }, this);
}

void ButtonFX::OnDisable() {
  if (engine::Button* button = _button.Get()) button->onClick.Unsubscribe(_clickToken);
  _clickToken = {};
}

void ButtonFX::RemapReferences(const engine::CloneMap& map) { map.Remap(_button); }

}  // namespace UI
