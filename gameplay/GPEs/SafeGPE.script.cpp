// SafeGPE as scripts see it.
#include "gameplay/GPEs/SafeGPE.h"

#include "script/interpreter/TypeBuilder.h"

namespace {
// Reason for the sprite lists, the particles, the renderers and the animator.
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
// Covers both the curve and the tween handle _ejectDelay.
constexpr const char* CURVES = "tweens, sequences and curves have no script type yet";
}  // namespace

ZIBSCRIPT_REGISTER(SafeGPE) {
  using namespace GPEs;
  // The step's plain values are bound; its three drawing members are only named with a reason.
  ZibScript::TypeBuilder<SafeGPE::GPEStep>("GPEs.SafeGPE.GPEStep")
      .Field("Name", &SafeGPE::GPEStep::Name)
      .Field("AnimationName", &SafeGPE::GPEStep::AnimationName)
      .Field("OverrideEjectDirection", &SafeGPE::GPEStep::OverrideEjectDirection)
      .Field("EjectDelay", &SafeGPE::GPEStep::EjectDelay)
      .Unreachable({"ActivatedSprites", "EjectedSprites", "AssociatedFX"}, DRAWING);
  // ShowStep ignores numbers outside _steps and leaves _currentStep alone, so a script calling it
  // changes what is visible but not which step the next hit hides.
  ZibScript::TypeBuilder<SafeGPE>("GPEs.SafeGPE")
      .Base<GPEBase>()
      .Field("_steps", &SafeGPE::_steps)
      .Field("_currentStep", &SafeGPE::_currentStep)
      .Method("ShowStep", &SafeGPE::ShowStep)
      .Unreachable({"_renderersInOrder", "_anim"}, DRAWING)
      .Unreachable({"_ejectCurve", "_ejectDelay"}, CURVES);
}
