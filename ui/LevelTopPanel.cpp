#include "ui/LevelTopPanel.h"

#include "engine/CloneMap.h"
#include "engine/canvas/RectTransform.h"

namespace UI {

void LevelTopPanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(_moveTitleTransform);
  map.Remap(_coinTransform);
}

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(LevelTopPanel) {
  ZibScript::TypeBuilder<UI::LevelTopPanel>("UI.LevelTopPanel")
      .Base<UI::Panel>()
      .Property("MoveTitleTransform", &UI::LevelTopPanel::MoveTitleTransform)
      .Property("CoinTranform", &UI::LevelTopPanel::CoinTranform);
}
