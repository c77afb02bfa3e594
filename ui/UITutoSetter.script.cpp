// UITutoSetter as scripts see it.
#include "ui/UITutoSetter.h"

#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"

// Both rectangles are exposed through their getters alone, so this binding gives scripts no setter
// to reassign them.
ZIBSCRIPT_REGISTER(UITutoSetter) {
  ZibScript::TypeBuilder<UI::UITutoSetter>("UI.UITutoSetter")
      .Base<engine::Component>()
      .Property("TextRT", &UI::UITutoSetter::TextRT)
      .Property("FocusRT", &UI::UITutoSetter::FocusRT);
}
