// PimboFace as scripts see it.
#include "gameplay/PimboFace.h"

#include "script/interpreter/TypeBuilder.h"

// UpdateFace takes one of the ROW constants, and TriggerBlink does nothing while the highlighted
// row is showing. nextDelay and timeCounter are read on the same clock: 12 against 9 means about
// three seconds until the next blink.
ZIBSCRIPT_REGISTER(PimboFace) {
  // Values given to SetBendSquash hold only until LateUpdate writes the spring values again. A
  // push that should play out goes through InjectGiggleForce, which adds to the springs' velocity.
  // The private state is offered as properties over getters, so it is changed through the methods.
  ZibScript::TypeBuilder<PimboFace>("PimboFace")
      .Base<engine::Component>()
      .Constant("ROW_HIGHLIGHTED", PimboFace::ROW_HIGHLIGHTED)
      .Constant("ROW_CLOSED", PimboFace::ROW_CLOSED)
      .Constant("ROW_HALF_CLOSED", PimboFace::ROW_HALF_CLOSED)
      .Constant("ROW_OPEN", PimboFace::ROW_OPEN)
      .Field("BendSpring", &PimboFace::BendSpring)
      .Field("SquashSpring", &PimboFace::SquashSpring)
      .Field("Sensitivity", &PimboFace::Sensitivity)
      .Field("SquashSensitivity", &PimboFace::SquashSensitivity)
      .Method("UpdateFace", &PimboFace::UpdateFace)
      .Method("TriggerBlink", &PimboFace::TriggerBlink)
      .Method("ResetBlink", &PimboFace::ResetBlink)
      .Method("InjectGiggleForce", &PimboFace::InjectGiggleForce)
      .Method("SetBendSquash", &PimboFace::SetBendSquash)
      .Method("ResetDance", &PimboFace::ResetDance)
      .Property("id", &PimboFace::id)
      .Property("spriteColumn", &PimboFace::spriteColumn)
      .Property("nextDelay", &PimboFace::nextDelay)
      .Property("willDance", &PimboFace::willDance)
      .Property("isDancing", &PimboFace::isDancing)
      .Property("timeCounter", &PimboFace::timeCounter)
      .Property("distFromStartPos", &PimboFace::distFromStartPos)
      .Constant("MAIN_TEX_ST", PimboFace::MAIN_TEX_ST)
      .Constant("BEND", PimboFace::BEND)
      .Constant("SQUASH", PimboFace::SQUASH)
      .Unreachable({"blink"}, "tweens, sequences and curves have no script type yet")
      .Unreachable({"renderer"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
