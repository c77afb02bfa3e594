// LaserPistolVisual as scripts see it.
#include "gameplay/LaserPistolVisual.h"

#include "engine/Transform.h"
#include "engine/draw/LineRenderer.h"
#include "script/interpreter/TypeBuilder.h"

// CurrentY is bound as a plain field, so a value written by a script reaches the beam at the next
// Update, unless the animation writes it again first.
ZIBSCRIPT_REGISTER(LaserPistolVisual) {
  ZibScript::TypeBuilder<LaserPistolVisual>("LaserPistolVisual")
      .Base<engine::Component>()
      .Field("_endStuff", &LaserPistolVisual::_endStuff)
      .Field("CurrentY", &LaserPistolVisual::CurrentY)
      .Unreachable({"_line"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
