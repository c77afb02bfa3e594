#include "ui/MainMenuScreen.h"

namespace UI {

void MainMenuScreen::Load() { Screen::Load(); }

void MainMenuScreen::Unload() { Screen::Unload(); }

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(MainMenuScreen) {
  ZibScript::TypeBuilder<UI::MainMenuScreen>("UI.MainMenuScreen").Base<UI::Screen>();
}
