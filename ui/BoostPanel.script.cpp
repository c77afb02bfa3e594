// BoostPanel as scripts see it.
#include "ui/BoostPanel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(BoostPanel) {
  ZibScript::TypeBuilder<UI::BoostPanel>("UI.BoostPanel")
      .Base<UI::Panel>()
      .Field("TornadoPanel", &UI::BoostPanel::TornadoPanel)
      .Field("TornadoActionButton", &UI::BoostPanel::TornadoActionButton);
}
