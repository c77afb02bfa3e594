// ObjectiveDisplay as scripts see it.
#include "ui/ObjectiveDisplay.h"

#include "engine/canvas/RectTransform.h"
#include "gameplay/Objectives/ObjectiveBase.h"
#include "script/interpreter/TypeBuilder.h"

// Exposes the goal tile to scripts as a component. The tile item and the rectangle can be read and
// written, while the objective has only a getter, so a script changes it through Init, which also
// moves the event subscriptions. The other methods are bound directly, without adapters.
ZIBSCRIPT_REGISTER(ObjectiveDisplay) {
  ZibScript::TypeBuilder<Objectives::ObjectiveDisplay>("Objectives.ObjectiveDisplay")
      .Base<engine::Component>()
      .Property("TileItem", &Objectives::ObjectiveDisplay::TileItem, &Objectives::ObjectiveDisplay::SetTileItem)
      .Property("Rect", &Objectives::ObjectiveDisplay::Rect, &Objectives::ObjectiveDisplay::SetRect)
      .Property("Objective", &Objectives::ObjectiveDisplay::Objective)
      .Method("Init", &Objectives::ObjectiveDisplay::Init)
      .Method("Refresh", &Objectives::ObjectiveDisplay::Refresh)
      .Method("Bump", &Objectives::ObjectiveDisplay::Bump)
      .Method("SetWin", &Objectives::ObjectiveDisplay::SetWin)
      .Method("SetLose", &Objectives::ObjectiveDisplay::SetLose)
      .Method("DisableText", &Objectives::ObjectiveDisplay::DisableText);
}
