// PopUpSettings as scripts see it.
#include "ui/PopUpSettings.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(PopUpSettings) {
  ZibScript::TypeBuilder<UI::PopUpSettings>("UI.PopUpSettings")
      .Base<UI::PopUp>()
      .Property("MenuMode", &UI::PopUpSettings::MenuMode)
      .Method("Open", &UI::PopUpSettings::Open);
}
