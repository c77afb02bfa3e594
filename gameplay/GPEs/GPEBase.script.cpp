// GPEBase as scripts see it.
#include "gameplay/GPEs/GPEBase.h"

#include "engine/Transform.h"
#include "script/interpreter/TypeBuilder.h"

namespace {
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
}  // namespace

// GPEBase is abstract, so these bindings serve calls on derived elements, which must supply
// CanBeHitByColor. The single EjectSprites entry stands for both overloads, since they share the
// name and take drawing types.
ZIBSCRIPT_REGISTER(GPEBase) {
  using GPEs::GPEBase;
  ZibScript::TypeBuilder<GPEBase>("GPEs.GPEBase")
      .Base<engine::Component>()
      .Method("Init", &GPEBase::Init)
      .Method("TakeAHit", &GPEBase::TakeAHit)
      .Method("CanBeHitByColor", &GPEBase::CanBeHitByColor)
      .Method("Giggle", &GPEBase::Giggle)
      .Unreachable({"EjectSprites"}, DRAWING);
}
