#pragma once
// One tick of the path power-up bar: the power-up earned at one path length. Its animator
// plays "On" and "Off" as the highlight changes and "Activate" when the power-up is earned.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace UI {

class PetitTaquet : public engine::Component {
  ENGINE_COMPONENT(PetitTaquet)

 public:
  // The path length that earns the tick's power-up.
  int Value = 0;

  void Init(engine::Sprite* sprite, int value);
  // Plays "Activate"; the highlight drops without playing "Off".
  void Activate();

  bool Highlight() const { return _highlight; }
  // Plays "On" or "Off" only when the value changes.
  void SetHighlight(bool value);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Image> _powerUpImage;
  engine::Ref<engine::Image> _powerUpImage2;
  engine::Ref<engine::Image> _taquet;
  engine::Ref<engine::Animator> _anim;
  bool _highlight = false;

  void PlayState(const char* state);
};

}  // namespace UI
