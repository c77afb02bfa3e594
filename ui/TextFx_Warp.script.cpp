// TextFx_Warp as scripts see it.
#include "ui/TextFx_Warp.h"

#include "engine/canvas/TextLabel.h"
#include "script/interpreter/TypeBuilder.h"

// Exposes the warp to scripts. Assigning TextScale goes through SetTextScale, so it also asks for
// a new warp, while Text can only be read. ON_TEXT_CHANGED is bound once per overload, and the
// casts are needed to tell the compiler which one is meant.
ZIBSCRIPT_REGISTER(TextFx_Warp) {
  using UI::TextFx_Warp;
  ZibScript::TypeBuilder<TextFx_Warp>("UI.TextFx_Warp")
      .Base<engine::Component>()
      .Field("originalVertices", &TextFx_Warp::originalVertices)
      .Property("TextScale", &TextFx_Warp::TextScale, &TextFx_Warp::SetTextScale)
      .Property("Text", &TextFx_Warp::Text)
      .Method("Active", &TextFx_Warp::Active)
      .Method("ON_TEXT_CHANGED", static_cast<void (TextFx_Warp::*)(engine::TextLabel*)>(&TextFx_Warp::ON_TEXT_CHANGED))
      .Method("ON_TEXT_CHANGED", static_cast<void (TextFx_Warp::*)()>(&TextFx_Warp::ON_TEXT_CHANGED))
      .Method("UpdateVertices", &TextFx_Warp::UpdateVertices)
      .Method("TestTween", &TextFx_Warp::TestTween);
}
