// PoppingText as scripts see it.
#include "ui/PoppingText.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(PoppingText) {
  // The parts are bound to getters that return the current object, so scripts can change a label
  // or an image through them, while Show remains the way to start the animation.
  ZibScript::TypeBuilder<UI::PoppingText>("UI.PoppingText")
      .Base<engine::Component>()
      .Property("Text", &UI::PoppingText::Text)
      .Property("Image", &UI::PoppingText::Image)
      .Property("Outline", &UI::PoppingText::Outline)
      .Property("Group", &UI::PoppingText::Group)
      .Method("Show", &UI::PoppingText::Show);
}
