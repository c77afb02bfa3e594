// Widget as scripts see it.
#include "ui/Widget.h"

#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"

// Discard is pure virtual, so a script calling it through this base type reaches the concrete
// widget's own override.
ZIBSCRIPT_REGISTER(UIWidget) {
  ZibScript::TypeBuilder<UI::Widget>("UI.Widget")
      .Base<engine::Component>()
      .Property("rectTransform", &UI::Widget::rectTransform)
      .Method("Request", &UI::Widget::Request)
      .Method("Discard", &UI::Widget::Discard);
}
