// IngameScreen as scripts see it.
#include "ui/IngameScreen.h"

#include "script/interpreter/TypeBuilder.h"
#include "ui/LevelTopPanel.h"

ZIBSCRIPT_REGISTER(IngameScreen) {
  ZibScript::TypeBuilder<UI::IngameScreen>("UI.IngameScreen")
      .Base<UI::Screen>()
      .Field("levelTopPanel", &UI::IngameScreen::levelTopPanel);
}
