// UnselectPanel as scripts see it.
#include "ui/UnselectPanel.h"

#include "engine/canvas/Image.h"
#include "script/interpreter/TypeBuilder.h"

// IsActive turns false as soon as Hide is called, while the object itself may still be fading out.
// A script calling OnPointerDown goes through the same active check as a real press.
ZIBSCRIPT_REGISTER(UnselectPanel) {
  using UI::UnselectPanel;
  ZibScript::TypeBuilder<UnselectPanel>("UI.UnselectPanel")
      .Base<engine::Component>()
      .Field("image", &UnselectPanel::image)
      .Field("OnUnselect", &UnselectPanel::OnUnselect)
      .Property("IsActive", &UnselectPanel::IsActive)
      .Method("Show", &UnselectPanel::Show)
      .Method("Hide", &UnselectPanel::Hide)
      .Method("OnPointerDown", &UnselectPanel::OnPointerDown);
}
