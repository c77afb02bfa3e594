// TextFx_TextApparition as scripts see it.
#include "ui/TextFx_TextApparition.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the component for scripts with ScaleText as its one method; the private settings are
// not exposed.
ZIBSCRIPT_REGISTER(TextFx_TextApparition) {
  ZibScript::TypeBuilder<UI::TextFx_TextApparition>("UI.TextFx_TextApparition")
      .Base<engine::Component>()
      .Method("ScaleText", &UI::TextFx_TextApparition::ScaleText);
}
