// ToggleSlide as scripts see it.
#include "ui/ToggleSlide.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/draw/Sprite.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ToggleSlide) {
  using UI::ToggleSlide;
  // The script names are strings beside member pointers, so renaming a C++ member leaves the
  // script name as it was until its string is edited too. Awake, Start, OnDestroy and
  // RemapReferences are not bound here.
  ZibScript::TypeBuilder<ToggleSlide>("UI.ToggleSlide")
      .Base<engine::Component>()
      .Field("toggle", &ToggleSlide::toggle)
      .Field("toggleImage", &ToggleSlide::toggleImage)
      .Field("spriteOn", &ToggleSlide::spriteOn)
      .Field("spriteOff", &ToggleSlide::spriteOff)
      .Field("useAnimation", &ToggleSlide::useAnimation)
      .Field("toggleRect", &ToggleSlide::toggleRect)
      .Field("toggleBackground", &ToggleSlide::toggleBackground)
      .Field("isOnColor", &ToggleSlide::isOnColor)
      .Field("isOffColor", &ToggleSlide::isOffColor)
      .Method("Toggle", &ToggleSlide::Toggle);
}
