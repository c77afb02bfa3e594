// SpriteVisualBuilder as scripts see it.
#include "gameplay/SpriteVisualBuilder.h"

#include "gameplay/SpriteVisual.h"
#include "script/interpreter/TypeBuilder.h"

// Lets scripts make visual templates by name and sprite, by piece kind, or as the plain default. A
// script that calls Build without a face column gets -1, and so a template without a face.
ZIBSCRIPT_REGISTER(SpriteVisualBuilder) {
  ZibScript::TypeBuilder<SpriteVisualBuilder>("SpriteVisualBuilder")
      .Method("Build", &SpriteVisualBuilder::Build, ZibScript::Defaults(-1))
      .Method("BuildForItem", &SpriteVisualBuilder::BuildForItem)
      .Method("BuildDefault", &SpriteVisualBuilder::BuildDefault)
      .Unreachable({"BuildAs"}, "a C++ template over visual classes; scripts build with Build")
      .Unreachable({"MaskedSpriteMaterial", "SpriteMaterial"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
