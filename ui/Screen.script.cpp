// Screen as scripts see it.
#include "ui/Screen.h"

#include "script/interpreter/TypeBuilder.h"

// Gives scripts the screen's show, hide, init and refresh calls; IsInitialized is bound without a
// setter, so scripts read it but cannot assign it.
ZIBSCRIPT_REGISTER(UIScreen) {
  ZibScript::TypeBuilder<UI::Screen>("UI.Screen")
      .Base<engine::Component>()
      .Property("IsInitialized", &UI::Screen::IsInitialized)
      .Method("Load", &UI::Screen::Load)
      .Method("Init", &UI::Screen::Init)
      .Method("Refresh", &UI::Screen::Refresh)
      .Method("Unload", &UI::Screen::Unload);
}
