#include "ui/PopUpSettings.h"

namespace UI {

void PopUpSettings::Open(bool menuMode) { _menuMode = menuMode; }

void PopUpSettings::Close() { PopUp::Close(); }

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(PopUpSettings) {
  ZibScript::TypeBuilder<UI::PopUpSettings>("UI.PopUpSettings")
      .Base<UI::PopUp>()
      .Property("MenuMode", &UI::PopUpSettings::MenuMode)
      .Method("Open", &UI::PopUpSettings::Open);
}
