// OptionalPUToggle as scripts see it.
#include "ui/OptionalPUToggle.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/FlyToUIAnimations.h"

// Registers the toggle's setup calls, tap handler and state with the script interpreter. Scripts
// go through the same methods as C++ callers, so a scripted OnClick obeys the same stock,
// free-period and block checks as a real tap.
ZIBSCRIPT_REGISTER(OptionalPUToggle) {
  using UI::OptionalPUToggle;
  // IsOn and IsInfinite are given a getter alone; scripts change them through the methods.
  ZibScript::TypeBuilder<OptionalPUToggle>("UI.OptionalPUToggle")
      .Base<engine::Component>()
      .Method("Init", &OptionalPUToggle::Init)
      .Method("InitInfinite", &OptionalPUToggle::InitInfinite)
      .Method("SetLocked", &OptionalPUToggle::SetLocked)
      .Method("SetBlocked", &OptionalPUToggle::SetBlocked)
      .Method("OnClick", &OptionalPUToggle::OnClick)
      .Method("Refresh", &OptionalPUToggle::Refresh)
      .Property("IsOn", &OptionalPUToggle::IsOn)
      .Property("IsInfinite", &OptionalPUToggle::IsInfinite);
}
