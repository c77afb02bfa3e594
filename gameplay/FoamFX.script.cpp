// FoamFX as scripts see it.
#include "gameplay/FoamFX.h"

#include "script/interpreter/TypeBuilder.h"

// A _maxBurst set by a script lasts until the next OnEnable, which reads it again from the
// system's first burst if there is one.
ZIBSCRIPT_REGISTER(FoamFX) {
  ZibScript::TypeBuilder<FoamFX>("FoamFX")
      .Base<engine::Component>()
      .Field("_maxBurst", &FoamFX::_maxBurst)
      .Method("Anim_Play", &FoamFX::Anim_Play)
      .Method("Test", &FoamFX::Test)
      .Unreachable({"_system"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
