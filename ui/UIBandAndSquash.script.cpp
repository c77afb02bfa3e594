// UIBandAndSquash as scripts see it.
#include "ui/UIBandAndSquash.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the wobble under the script name UI.UIBandAndSquash: both springs, the sensitivities,
// the random spreads and the push. The spreads are read in Start, so a script that changes them
// later has no effect on the springs.
ZIBSCRIPT_REGISTER(UIBandAndSquash) {
  using UI::UIBandAndSquash;
  ZibScript::TypeBuilder<UIBandAndSquash>("UI.UIBandAndSquash")
      .Base<engine::Component>()
      .Field("BendSpring", &UIBandAndSquash::BendSpring)
      .Field("SquashSpring", &UIBandAndSquash::SquashSpring)
      .Field("BendSensitivity", &UIBandAndSquash::BendSensitivity)
      .Field("SquashSensitivity", &UIBandAndSquash::SquashSensitivity)
      .Field("RandMultStifness", &UIBandAndSquash::RandMultStifness)
      .Field("RandMultDamping", &UIBandAndSquash::RandMultDamping)
      .Method("InjectGiggleForce", &UIBandAndSquash::InjectGiggleForce);
}
