// GPE_TV as scripts see it.
#include "gameplay/GPEs/GPE_TV.h"

#include "engine/Transform.h"
#include "gameplay/ItemVisual.h"
#include "script/interpreter/TypeBuilder.h"

namespace {
// Two reasons are kept apart, so each unreachable member is listed under the kind of type that
// blocks it.
constexpr const char* DRAWING = "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet";
constexpr const char* CURVES = "tweens, sequences and curves have no script type yet";
}  // namespace

ZIBSCRIPT_REGISTER(GPE_TV) {
  using namespace GPEs;
  // A step is a type of its own because _steps hands out a vector of them; scripts see just its
  // clip name.
  ZibScript::TypeBuilder<GPE_TV::TVStep>("GPEs.GPE_TV.TVStep")
      .Field("AnimationName", &GPE_TV::TVStep::AnimationName)
      .Unreachable({"Ejectable", "EjectableParticles"}, DRAWING);
  // _currentStep is writable, so a script can choose the step the next hit plays. TakeAHit checks
  // the range, and a value outside it plays no step.
  ZibScript::TypeBuilder<GPE_TV>("GPEs.GPE_TV")
      .Base<GPEBase>()
      .Field("_gridRoot", &GPE_TV::_gridRoot)
      .Field("_steps", &GPE_TV::_steps)
      .Field("_currentStep", &GPE_TV::_currentStep)
      .Field("_visual", &GPE_TV::_visual)
      .Method("Animator_GlowToWhite", &GPE_TV::Animator_GlowToWhite)
      .Method("Animator_BreakTheGrid", &GPE_TV::Animator_BreakTheGrid)
      .Method("Animator_GiggleTheGrid", &GPE_TV::Animator_GiggleTheGrid)
      .Unreachable({"_screen", "_animatedTexture", "_orderedRenderers", "_anim", "Animator_ChangeTextureFor"}, DRAWING)
      .Unreachable({"_ejectCurve"}, CURVES);
}
