// FireworkVisual as scripts see it.
#include "gameplay/FireworkVisual.h"

#include "gameplay/PowerUpPattern.h"
#include "gameplay/SpriteVisual.h"
#include "script/interpreter/TypeBuilder.h"

// The armed property is bound through its getter alone, so scripts read the state and change it
// through Arm and TravelForward. The pattern and visual headers complete types that the
// component's header merely declares.
ZIBSCRIPT_REGISTER(FireworkVisual) {
  ZibScript::TypeBuilder<FireworkVisual>("FireworkVisual")
      .Base<engine::Component>()
      .Field("_distance", &FireworkVisual::_distance)
      .Field("_pattern", &FireworkVisual::_pattern)
      .Field("_spriteVisual", &FireworkVisual::_spriteVisual)
      .Method("TravelForward", &FireworkVisual::TravelForward)
      .Method("Arm", &FireworkVisual::Arm)
      .Property("armed", &FireworkVisual::armed);
}
