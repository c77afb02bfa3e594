// TextFx_TextScale as scripts see it.
#include "ui/TextFx_TextScale.h"

#include "script/interpreter/TypeBuilder.h"

// Gives scripts NormTime and speedMult to drive, and ScaleText to rewrite the label at once
// instead of at the next Update.
ZIBSCRIPT_REGISTER(TextFx_TextScale) {
  using UI::TextFx_TextScale;
  ZibScript::TypeBuilder<TextFx_TextScale>("UI.TextFx_TextScale")
      .Base<engine::Component>()
      .Field("NormTime", &TextFx_TextScale::NormTime)
      .Field("speedMult", &TextFx_TextScale::speedMult)
      .Method("ScaleText", &TextFx_TextScale::ScaleText);
}
