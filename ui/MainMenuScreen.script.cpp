// MainMenuScreen as scripts see it.
#include "ui/MainMenuScreen.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(MainMenuScreen) {
  ZibScript::TypeBuilder<UI::MainMenuScreen>("UI.MainMenuScreen").Base<UI::Screen>();
}
