// GarageDoorBlocker as scripts see it.
#include "gameplay/GarageDoorBlocker.h"

#include "board/CellView.h"
#include "engine/Transform.h"
#include "gameplay/SortingOrder.h"
#include "script/interpreter/TypeBuilder.h"

// Scripts read the gate's progress through the three properties, which go through the C++ getters,
// and drive it through Init, Report, OpenGate and UnlockArea. Members whose types have no script
// form are listed by name with a reason instead of being bound.
ZIBSCRIPT_REGISTER(GarageDoorBlocker) {
  using Grid::GarageDoorBlocker;
  // The strings are the names scripts use, so a C++ member can be renamed without touching scripts
  // as long as its string stays the same. The remaining count and the opened flag are bound twice,
  // as the raw field and as a property over its getter.
  ZibScript::TypeBuilder<GarageDoorBlocker>("Grid.GarageDoorBlocker")
      .Base<engine::Component>()
      .Constant("Size", GarageDoorBlocker::Size)
      .Constant("FrameTex", GarageDoorBlocker::FrameTex)
      .Constant("Fade", GarageDoorBlocker::Fade)
      .Constant("Open", GarageDoorBlocker::Open)
      .Field("_blocker", &GarageDoorBlocker::_blocker)
      .Field("_cell", &GarageDoorBlocker::_cell)
      .Field("_remainingObjective", &GarageDoorBlocker::_remainingObjective)
      .Field("_opened", &GarageDoorBlocker::_opened)
      .Field("_torqueForce", &GarageDoorBlocker::_torqueForce)
      .Field("_planeOrder", &GarageDoorBlocker::_planeOrder)
      .Field("_gatePlane", &GarageDoorBlocker::_gatePlane)
      .Field("_joint", &GarageDoorBlocker::_joint)
      .Property("RemainingObjective", &GarageDoorBlocker::RemainingObjective)
      .Property("ObjectiveColor", &GarageDoorBlocker::ObjectiveColor)
      .Property("Opened", &GarageDoorBlocker::Opened)
      .Method("Init", &GarageDoorBlocker::Init)
      .Method("Report", &GarageDoorBlocker::Report)
      .Method("OpenGate", &GarageDoorBlocker::OpenGate)
      .Method("UnlockArea", &GarageDoorBlocker::UnlockArea)
      .Unreachable({"_animation", "_particleSystem", "_bgColor", "_text", "_gateMaterial"},
                   "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"_flyingObjAnimationCurve", "FlyingObjAnimationCurve"}, "tweens, sequences and curves have no script type yet");
}
