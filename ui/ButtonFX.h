#pragma once
// Gives the button on its object the common click feedback (haptic and click sound).

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

namespace UI {

class ButtonFX : public engine::Component {
  ENGINE_COMPONENT(ButtonFX)

 public:
  ButtonFX() = default;
  ~ButtonFX() override = default;

  void OnButtonClicked();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Button> _button;
  engine::NotCopied<engine::EventToken> _clickToken;
};

}  // namespace UI
