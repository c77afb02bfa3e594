// DiscoTrail as scripts see it.
#include "gameplay/DiscoTrail.h"

#include "script/interpreter/TypeBuilder.h"

namespace {
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
}  // namespace

// Scripts get the duration, the start call and the pure colour helper. The trails and sprites are
// named with a reason instead, so a new drawing member belongs in that list.
ZIBSCRIPT_REGISTER(DiscoTrail) {
  ZibScript::TypeBuilder<Grid::DiscoTrail>("Grid.DiscoTrail")
      .Base<engine::Component>()
      .Field("_duration", &Grid::DiscoTrail::_duration)
      .Method("Init", &Grid::DiscoTrail::Init)
      .Method("BaseColor", &Grid::DiscoTrail::BaseColor)
      .Unreachable({"_trails", "_baseSprite", "_glowSprite"}, DRAWING);
}
