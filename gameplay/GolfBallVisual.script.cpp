// GolfBallVisual as scripts see it.
#include "gameplay/GolfBallVisual.h"

#include "script/interpreter/TypeBuilder.h"

namespace {
// The two texts are the reasons attached to members that scripts cannot reach.
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
constexpr const char* CURVES = "tweens, sequences and curves have no script type yet";
}  // namespace

// FlyVisual is the script base, so what it registers is not repeated here; Init is not bound at
// this level.
ZIBSCRIPT_REGISTER(GolfBallVisual) {
  ZibScript::TypeBuilder<GolfBallVisual>("GolfBallVisual")
      .Base<FlyVisual>()
      .Field("_flyDelay", &GolfBallVisual::_flyDelay)
      .Method("OnMatchHighlight", &GolfBallVisual::OnMatchHighlight)
      .Unreachable({"_glow", "_innerGlow"}, DRAWING)
      .Unreachable({"_flyCurve"}, CURVES);
}
