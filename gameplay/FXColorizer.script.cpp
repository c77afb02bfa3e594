// FXColorizer as scripts see it.
#include "gameplay/FXColorizer.h"

#include "script/interpreter/TypeBuilder.h"

// A member pointer carries no default arguments, so this binding does not itself pass on
// PlayTime's default fallback from the C++ declaration.
ZIBSCRIPT_REGISTER(FXColorizer) {
  ZibScript::TypeBuilder<FXColorizer>("FXColorizer")
      .Base<engine::Component>()
      .Method("ColorizeAndPlay", &FXColorizer::ColorizeAndPlay)
      .Method("PlayTime", &FXColorizer::PlayTime)
      .Unreachable({"_systems"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
