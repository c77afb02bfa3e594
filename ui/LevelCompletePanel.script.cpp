// LevelCompletePanel as scripts see it.
#include "ui/LevelCompletePanel.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/TextLabel.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

// OnContinue is registered as a field, giving scripts the same event object the in-level screen
// subscribes to. Continue hides the panel without checking whether the button is interactable, so
// scripts have to wait for the recorded win themselves.
ZIBSCRIPT_REGISTER(LevelCompletePanel) {
  ZibScript::TypeBuilder<UI::LevelCompletePanel>("UI.LevelCompletePanel")
      .Base<UI::Panel>()
      .Field("continueButton", &UI::LevelCompletePanel::continueButton)
      .Field("levelCompleteText", &UI::LevelCompletePanel::levelCompleteText)
      .Field("_pimboHeader", &UI::LevelCompletePanel::_pimboHeader)
      .Field("OnContinue", &UI::LevelCompletePanel::OnContinue)
      .Method("Continue", &UI::LevelCompletePanel::Continue);
}
