#include "ui/TextFx_TextApparition.h"

#include "engine/CloneMap.h"
#include "engine/canvas/TextLabel.h"

namespace UI {

void TextFx_TextApparition::ScaleText() {}

void TextFx_TextApparition::Start() {}

void TextFx_TextApparition::RemapReferences(const engine::CloneMap& map) { map.Remap(m_TextComponent); }

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(TextFx_TextApparition) {
  ZibScript::TypeBuilder<UI::TextFx_TextApparition>("UI.TextFx_TextApparition")
      .Base<engine::Component>()
      .Method("ScaleText", &UI::TextFx_TextApparition::ScaleText);
}
