// BoostPanel as scripts see it.
#include "ui/BoostPanel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/BoostButton.h"

// Registers the boost bar with the script interpreter as UI.BoostPanel, on top of the registered
// panel type. Scripts reach the four buttons, the information box and its parts, and the shuffle
// panel. They can also call the selection methods, which carry the same conditions as in C++:
// SelectBoost records the boost that ShowBoost and SelectButton then read. CurrentBoost has no
// setter, so a script changes the selection through those methods.
ZIBSCRIPT_REGISTER(BoostPanel) {
  using P = UI::BoostPanel;
  ZibScript::TypeBuilder<P>("UI.BoostPanel")
      .Base<UI::Panel>()
      .Field("hammerButton", &P::hammerButton)
      .Field("laserPistolButton", &P::laserPistolButton)
      .Field("rocketButton", &P::rocketButton)
      .Field("tornadoButton", &P::tornadoButton)
      .Field("boostInfo", &P::boostInfo)
      .Field("boostIcon", &P::boostIcon)
      .Field("boostNameText", &P::boostNameText)
      .Field("boostInfoText", &P::boostInfoText)
      .Field("TornadoPanel", &P::TornadoPanel)
      .Field("TornadoActionButton", &P::TornadoActionButton)
      .Method("InitBoostButtons", &P::InitBoostButtons)
      .Method("SelectBoost", &P::SelectBoost)
      .Method("ShowBoost", &P::ShowBoost)
      .Method("SelectButton", &P::SelectButton)
      .Method("GetBoostButton", &P::GetBoostButton)
      .Method("AllButtonsInteractable", &P::AllButtonsInteractable)
      .Property("CurrentBoost", &P::CurrentBoost);
}
