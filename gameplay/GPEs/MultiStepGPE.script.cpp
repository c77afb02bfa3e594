// MultiStepGPE as scripts see it.
#include "gameplay/GPEs/MultiStepGPE.h"

#include "engine/Transform.h"
#include "script/interpreter/TypeBuilder.h"

namespace {
// Reason attached to the renderers, the animator, and each step's sprites and particles.
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
// Kept apart from DRAWING because _ejectCurve is left out for a different reason.
constexpr const char* CURVES = "tweens, sequences and curves have no script type yet";
}  // namespace

ZIBSCRIPT_REGISTER(MultiStepGPE) {
  using namespace GPEs;
  // Registered under its own dotted name, as _steps below is a list of this type.
  ZibScript::TypeBuilder<MultiStepGPE::GPEStep>("GPEs.MultiStepGPE.GPEStep")
      .Field("Name", &MultiStepGPE::GPEStep::Name)
      .Field("CanGiggle", &MultiStepGPE::GPEStep::CanGiggle)
      .Field("EjectSprites", &MultiStepGPE::GPEStep::EjectSprites)
      .Field("AnimationName", &MultiStepGPE::GPEStep::AnimationName)
      .Field("OnStartAnimation", &MultiStepGPE::GPEStep::OnStartAnimation)
      .Field("Root", &MultiStepGPE::GPEStep::Root)
      .Unreachable({"Sprites", "AssociatedFX"}, DRAWING);
  // _currentStep is bound as a plain member, so script access to it does not go through TakeAHit
  // and plays no animation.
  ZibScript::TypeBuilder<MultiStepGPE>("GPEs.MultiStepGPE")
      .Base<GPEBase>()
      .Field("_steps", &MultiStepGPE::_steps)
      .Field("_currentStep", &MultiStepGPE::_currentStep)
      .Field("_torqueForce", &MultiStepGPE::_torqueForce)
      .Unreachable({"_orderedRenderers", "_animator"}, DRAWING)
      .Unreachable({"_ejectCurve"}, CURVES);
}
