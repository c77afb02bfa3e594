#include "ui/IngameScreen.h"

#include "engine/CloneMap.h"
#include "ui/LevelTopPanel.h"

namespace UI {

void IngameScreen::Load() { Screen::Load(); }

void IngameScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(levelTopPanel); }

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(IngameScreen) {
  ZibScript::TypeBuilder<UI::IngameScreen>("UI.IngameScreen")
      .Base<UI::Screen>()
      .Field("levelTopPanel", &UI::IngameScreen::levelTopPanel);
}
