// BackgroundTransition as scripts see it.
#include "board/BackgroundTransition.h"

#include "script/interpreter/TypeBuilder.h"

// The textures and renderers are editor data that scripts have no type for.
ZIBSCRIPT_REGISTER(BackgroundTransition) {
  ZibScript::TypeBuilder<BackgroundTransition>("BackgroundTransition")
      .Base<engine::Component>()
      .Property("MainTex", &BackgroundTransition::MainTex);
}
