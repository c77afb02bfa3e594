// AutoGuidedPowerUp as scripts see it.
#include "gameplay/AutoGuidedPowerUp.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

// Exposes AutoGuidedPowerUp to scripts on top of the SpriteVisual binding. The static functions
// that act on the flyers in the air are bound next to the member ClampToLevelWidth, and the state
// of a single flyer is read through IsFlying and Target, which have a getter but no setter.
// MatchDisappear is listed as unreachable because of its reference parameter.
ZIBSCRIPT_REGISTER(AutoGuidedPowerUp) {
  ZibScript::TypeBuilder<AutoGuidedPowerUp>("AutoGuidedPowerUp")
      .Base<SpriteVisual>()
      .Field("Multiplication", &AutoGuidedPowerUp::Multiplication)
      .Field("Payload", &AutoGuidedPowerUp::Payload)
      .Field("TakeOffFX", &AutoGuidedPowerUp::TakeOffFX)
      .Field("ImpactFX", &AutoGuidedPowerUp::ImpactFX)
      .Constant("Launch1", AutoGuidedPowerUp::Launch1)
      .Method("CurrentlyFlying", &AutoGuidedPowerUp::CurrentlyFlying)
      .Method("Expedite", &AutoGuidedPowerUp::Expedite)
      .Method("CleanupFlyingAutoguideds", &AutoGuidedPowerUp::CleanupFlyingAutoguideds)
      .Method("ClampToLevelWidth", &AutoGuidedPowerUp::ClampToLevelWidth)
      .Property("IsFlying", &AutoGuidedPowerUp::IsFlying)
      .Property("Target", &AutoGuidedPowerUp::Target)
      .Unreachable({"PayLoadSprite"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"MatchDisappear"}, "scripts have no out or reference parameters");
}
