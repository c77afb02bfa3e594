// TextFx_Scale as scripts see it.
#include "ui/TextFx_Scale.h"

#include "script/interpreter/TypeBuilder.h"

// Exposes the public fields and the change handler; AnimateVertexColors is wrapped in a lambda so
// that a script call starts the coroutine instead of receiving its Routine.
ZIBSCRIPT_REGISTER(TextFx_Scale) {
  using UI::TextFx_Scale;
  ZibScript::TypeBuilder<TextFx_Scale>("UI.TextFx_Scale")
      .Base<engine::Component>()
      .Field("NormTime", &TextFx_Scale::NormTime)
      .Field("hasTextChanged", &TextFx_Scale::hasTextChanged)
      .Method("ON_TEXT_CHANGED", &TextFx_Scale::ON_TEXT_CHANGED)
      .Method("AnimateVertexColors", +[](TextFx_Scale& fx) { fx.StartRoutine(fx.AnimateVertexColors()); });
}
