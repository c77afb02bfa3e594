// MultiColorGPE as scripts see it.
#include "gameplay/GPEs/MultiColorGPE.h"

#include "engine/Transform.h"
#include "gameplay/FXColorizer.h"
#include "script/interpreter/TypeBuilder.h"

namespace {
// Shared by both builders below, so a drawing member of the flask and one of the shelf are refused
// with the same reason.
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
}  // namespace

// The quoted names are what scripts use and the member pointers are checked by the compiler:
// renaming a C++ member breaks the build here, while changing a string would silently change the
// script name.
ZIBSCRIPT_REGISTER(MultiColorGPE) {
  using namespace GPEs;
  // _isActive and IsActive read the same flag, and _color and Color the same colour.
  ZibScript::TypeBuilder<MultiColorGPE::ColorFlask>("GPEs.MultiColorGPE.ColorFlask")
      .Field("Attach", &MultiColorGPE::ColorFlask::Attach)
      .Field("_color", &MultiColorGPE::ColorFlask::_color)
      .Field("_destroyDelay", &MultiColorGPE::ColorFlask::_destroyDelay)
      .Field("_isActive", &MultiColorGPE::ColorFlask::_isActive)
      .Property("IsActive", &MultiColorGPE::ColorFlask::IsActive)
      .Property("Color", &MultiColorGPE::ColorFlask::Color)
      .Method("Init", &MultiColorGPE::ColorFlask::Init)
      .Method("GetHit", &MultiColorGPE::ColorFlask::GetHit)
      .Method("InstantHit", &MultiColorGPE::ColorFlask::InstantHit)
      .Unreachable({"Sprite", "Shadow"}, DRAWING);
  // InterpretColorScheme and Giggle are static, so plain function pointers go to Method there and
  // member pointers in the other rows.
  ZibScript::TypeBuilder<MultiColorGPE>("GPEs.MultiColorGPE")
      .Base<GPEBase>()
      .Constant("AddColor", MultiColorGPE::AddColor)
      .Field("_fxColorizer", &MultiColorGPE::_fxColorizer)
      .Field("_items", &MultiColorGPE::_items)
      .Method("InterpretColorScheme", &MultiColorGPE::InterpretColorScheme)
      .Method("Giggle", &MultiColorGPE::Giggle)
      .Method("OnLevelEnterOnScreen", &MultiColorGPE::OnLevelEnterOnScreen)
      .Method("GetState", &MultiColorGPE::GetState)
      .Method("RestoreState", &MultiColorGPE::RestoreState)
      .Unreachable({"_bottomRenderer"}, DRAWING);
}
