// ObjectiveEmitterGPE as scripts see it.
#include "gameplay/GPEs/ObjectiveEmitterGPE.h"

#include "engine/GameObject.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "script/interpreter/TypeBuilder.h"

// PlayAndFly is private and has no entry, so scripts start an emission with Emit, or count an
// arrival directly with OnEmit.
ZIBSCRIPT_REGISTER(ObjectiveEmitterGPE) {
  using GPEs::ObjectiveEmitterGPE;
  // ItemObjective is bound as a property although it is a method that does work: reading it can
  // repeat the look-up and replace the cached objective when the board has a new manager. The two
  // Unreachable rows carry different reasons, one for drawing members and one for the curve.
  ZibScript::TypeBuilder<ObjectiveEmitterGPE>("GPEs.ObjectiveEmitterGPE")
      .Base<engine::Component>()
      .Field("TileItemID", &ObjectiveEmitterGPE::TileItemID)
      .Field("_emitDelay", &ObjectiveEmitterGPE::_emitDelay)
      .Field("_toastStartScale", &ObjectiveEmitterGPE::_toastStartScale)
      .Field("_uiToastStartY", &ObjectiveEmitterGPE::_uiToastStartY)
      .Field("_debugKeyEnabled", &ObjectiveEmitterGPE::_debugKeyEnabled)
      .Field("_uiFX", &ObjectiveEmitterGPE::_uiFX)
      .Field("_emittingObjectTemplate", &ObjectiveEmitterGPE::_emittingObjectTemplate)
      .Method("Emit", &ObjectiveEmitterGPE::Emit)
      .Method("OnEmit", &ObjectiveEmitterGPE::OnEmit)
      .Property("ItemObjective", &ObjectiveEmitterGPE::ItemObjective)
      .Unreachable({"_animator", "_renderers"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"_uiCurve"}, "tweens, sequences and curves have no script type yet");
}
