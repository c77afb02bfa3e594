#include "ui/UITutoSetter.h"

#include "engine/CloneMap.h"
#include "engine/canvas/RectTransform.h"

namespace UI {

void UITutoSetter::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_textRT);
  map.Remap(_focusRT);
}

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(UITutoSetter) {
  ZibScript::TypeBuilder<UI::UITutoSetter>("UI.UITutoSetter")
      .Base<engine::Component>()
      .Property("TextRT", &UI::UITutoSetter::TextRT)
      .Property("FocusRT", &UI::UITutoSetter::FocusRT);
}
