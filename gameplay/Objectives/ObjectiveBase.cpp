/*
 * Counts an objective's progress and derives its completion from it. Followers of the update event
 * run before completion is re-evaluated, so they still see the previous Completed flag.
 */
#include "gameplay/Objectives/ObjectiveBase.h"

#include "engine/draw/Sprite.h"
#include "gameplay/Objectives/ObjectiveReport.h"

namespace Objectives {

ObjectiveBase::ObjectiveBase(std::type_index reportType, int target) : ReportType(reportType), Target(target) {}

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
    // A Set to a lower value, as in a restore, reopens the objective.
    Completed = false;
    return;
  }
  if (ParentObjective) {
    // A child at its target stays pending, without an event, until an Increment or Set finds its
    // parent completed.
    Completed = ParentObjective->Completed;
    if (!Completed) return;
  } else {
    Completed = true;
  }
  OnObjectiveCompleted.Invoke();
}

}  // namespace Objectives
