// ObjectiveBase as scripts see it.
#include "gameplay/Objectives/ObjectiveBase.h"

#include "engine/draw/Sprite.h"
#include "gameplay/Objectives/ObjectiveReport.h"
#include "script/interpreter/TypeBuilder.h"

// The bound members are virtual where the class declares them so, and a call through such a member
// pointer reaches the override of the actual objective. One registration here therefore serves the
// derived kinds too.
ZIBSCRIPT_REGISTER(ObjectiveBase) {
  using Objectives::ObjectiveBase;
  // No constructor is registered because the class is abstract. Current is a property over a
  // getter, so progress changes go through Increment and Set, which also raise the events and
  // refresh completion.
  ZibScript::TypeBuilder<ObjectiveBase>("Objectives.ObjectiveBase")
      .Field("ParentObjective", &ObjectiveBase::ParentObjective)
      .Field("Target", &ObjectiveBase::Target)
      .Field("Completed", &ObjectiveBase::Completed)
      .Property("Current", &ObjectiveBase::Current)
      .Property("Name", &ObjectiveBase::Name)
      .Method("ToString", &ObjectiveBase::ToString)
      .Method("Report", &ObjectiveBase::Report)
      .Method("GetSprite", &ObjectiveBase::GetSprite)
      .Method("Increment", &ObjectiveBase::Increment)
      .Method("Set", &ObjectiveBase::Set)
      .Method("IncrementTarget", &ObjectiveBase::IncrementTarget)
      .Method("GetAmountLeft", &ObjectiveBase::GetAmountLeft)
      .ToString(&ObjectiveBase::ToString)
      .Unreachable({"OnObjectiveCompleted", "OnObjectiveUpdated"}, "scripts have no form for C++ events and callbacks")
      .Unreachable({"ReportType"}, "a C++ type tag")
      .Unreachable({"AsItemObjective"}, "a C++ type test; scripts test an object's type themselves");
}
