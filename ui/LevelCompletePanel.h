#pragma once
// The win panel: the level's number and "Complete!", a sound and the blur; its continue button
// leaves the level for the main menu, or, in the level editor, plays the same board again.

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/Panel.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace engine

namespace UI {

class LevelCompletePanel : public Panel {
  ENGINE_COMPONENT(LevelCompletePanel)

 public:
  // Non-interactable until the in-level screen has recorded the win.
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::TextLabel> levelCompleteText;
  engine::Ref<engine::GameObject> _pimboHeader;
  // Once the level has been left after a win.
  engine::Event<> OnContinue;

  void Init() override;
  void OnShow() override;
  void OnShowAnimationFinished() override;
  void OnHide() override;
  void Continue();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
