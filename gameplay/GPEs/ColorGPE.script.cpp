// ColorGPE as scripts see it.
#include "gameplay/GPEs/ColorGPE.h"

#include "script/interpreter/TypeBuilder.h"

// CanBeHitByColor is virtual, so a call through this pointer still reaches the override of a
// derived class.
ZIBSCRIPT_REGISTER(ColorGPE) {
  ZibScript::TypeBuilder<GPEs::ColorGPE>("GPEs.ColorGPE")
      .Base<GPEs::GPEBase>()
      .Field("Color", &GPEs::ColorGPE::Color)
      .Method("CanBeHitByColor", &GPEs::ColorGPE::CanBeHitByColor);
}
