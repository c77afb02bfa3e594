// BackgroundTransition as scripts see it.
#include "board/BackgroundTransition.h"

#include "script/interpreter/TypeBuilder.h"

// MainTex is bound through its static getter, while the members that deal in drawing types are
// listed as unreachable together with the reason.
ZIBSCRIPT_REGISTER(BackgroundTransition) {
  ZibScript::TypeBuilder<BackgroundTransition>("BackgroundTransition")
      .Base<engine::Component>()
      .Property("MainTex", &BackgroundTransition::MainTex)
      .Unreachable({"backgrounds", "firstBackground", "nextBackground", "DOTransition"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
