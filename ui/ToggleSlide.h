#pragma once
// Gives a settings switch its slide: the knob moves to the side of the value and the
// background takes the value's colour, or the switch shows one of two sprites; every change
// clicks.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Sprite;
class Toggle;
class Transform;
}  // namespace engine

namespace UI {

class ToggleSlide : public engine::Component {
  ENGINE_COMPONENT(ToggleSlide)

 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> toggleImage;
  engine::Sprite* spriteOn = nullptr;
  engine::Sprite* spriteOff = nullptr;
  bool useAnimation = true;
  engine::Ref<engine::Transform> toggleRect;
  engine::Ref<engine::Image> toggleBackground;
  engine::Color isOnColor{0.f, 1.f, 0.f, 1.f};
  engine::Color isOffColor{0.5f, 0.5f, 0.5f, 1.f};

  void Toggle(bool on, bool animated);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
