#include "gameplay/Objectives/ObjectiveBase.h"

#include "engine/draw/Sprite.h"
#include "gameplay/Objectives/ObjectiveReport.h"
#include "script/interpreter/TypeBuilder.h"

namespace Objectives {

ObjectiveBase::ObjectiveBase(std::type_index reportType, int target) : ReportType(reportType), Target(target) {}

ObjectiveBase::ObjectiveBase(const ObjectiveBase& other)
    : ReportType(other.ReportType), Target(other.Target), _current(other._current) {}

void ObjectiveBase::Increment(int value) {
  if (Completed) return;
  _current += value;
  OnObjectiveUpdated.Invoke();
  RefreshCompleted();
}

void ObjectiveBase::Set(int value) {
  _current = value;
  OnObjectiveUpdated.Invoke();
  RefreshCompleted();
}

void ObjectiveBase::IncrementTarget(int value) {
  if (Completed) return;
  Target += value;
  OnObjectiveUpdated.Invoke();
}

void ObjectiveBase::RefreshCompleted() {
  if (_current < Target) {
    Completed = false;
    return;
  }
  if (ParentObjective) {
    Completed = ParentObjective->Completed;
    if (!Completed) return;
  } else {
    Completed = true;
  }
  OnObjectiveCompleted.Invoke();
}

}  // namespace Objectives

// The two events and the report class are not reachable: scripts have no form for either.
ZIBSCRIPT_REGISTER(ObjectiveBase) {
  using Objectives::ObjectiveBase;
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
      .ToString(&ObjectiveBase::ToString);
}
