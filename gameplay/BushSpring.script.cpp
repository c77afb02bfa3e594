// BushSpring as scripts see it.
#include "gameplay/BushSpring.h"

#include "script/interpreter/TypeBuilder.h"

// Registers BushSpring for scripts. _springFloat is bound as a field, so scripts can reach the
// spring itself, while canShake has a getter and no setter.
ZIBSCRIPT_REGISTER(BushSpring) {
  ZibScript::TypeBuilder<BushSpring>("BushSpring")
      .Base<engine::Component>()
      .Constant("Bend", BushSpring::Bend)
      .Field("_springFloat", &BushSpring::_springFloat)
      .Method("OnLevelEnterOnScreen", &BushSpring::OnLevelEnterOnScreen)
      .Method("Shake", &BushSpring::Shake)
      .Property("canShake", &BushSpring::canShake)
      .Unreachable({"_bushRenderer"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
