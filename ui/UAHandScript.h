#pragma once
// A finger for screen captures: it follows the pointer, presses when the pointer presses, and
// fades in while the left Control key is held. Off until something activates it.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

namespace UI {

class UAHandScript : public engine::Component {
  ENGINE_COMPONENT(UAHandScript)

 public:
  static constexpr float FADE_IN = 0.35f;
  static constexpr float FADE_OUT = 0.35f;
  static constexpr float SHADOW_FADE_OUT = 0.15f;
  static constexpr float SHADOW_ALPHA = 0.2f;
  // How far the finger lifts while the pointer is pressed.
  static constexpr float PRESS_LIFT = 20.f;

  engine::Ref<engine::GameObject> UAHandRoot;
  engine::Ref<engine::Image> UAHand;
  engine::Ref<engine::Image> UAHandShadow;
  engine::Ref<engine::Canvas> Canvas;

  void Init();

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Fade(float handAlpha, float handDuration, float shadowAlpha, float shadowDuration);

  engine::NotCopied<engine::Vector3> _UAStartPos;
};

}  // namespace UI
