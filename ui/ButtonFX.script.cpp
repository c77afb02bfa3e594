// ButtonFX as scripts see it.
#include "ui/ButtonFX.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the click feedback component with scripts, which can trigger the feedback without a
// click.
ZIBSCRIPT_REGISTER(ButtonFX) {
  ZibScript::TypeBuilder<UI::ButtonFX>("UI.ButtonFX")
      .Base<engine::Component>()
      .Method("OnButtonClicked", &UI::ButtonFX::OnButtonClicked);
}
