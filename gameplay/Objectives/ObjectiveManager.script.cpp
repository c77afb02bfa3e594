// ObjectiveManager as scripts see it.
#include "gameplay/Objectives/ObjectiveManager.h"

#include "gameplay/Objectives/ItemObjective.h"
#include "script/interpreter/TypeBuilder.h"

// A change to Objectives or IsBonusLevel does not update AllObjectivesAreCompleted by itself;
// RefreshCompletion has to follow unless a Report does it.
ZIBSCRIPT_REGISTER(ObjectiveManager) {
  using Objectives::ObjectiveManager;
  // Default arguments are not part of a member function pointer, so the 1 for AddSurfaceObjective
  // is repeated here and must stay equal to the one in the header. ItemObjective has to be a
  // complete type for GetObjective's result, hence its include.
  ZibScript::TypeBuilder<ObjectiveManager>("Objectives.ObjectiveManager")
      .Field("Objectives", &ObjectiveManager::Objectives)
      .Field("AllObjectivesAreCompleted", &ObjectiveManager::AllObjectivesAreCompleted)
      .Field("IsBonusLevel", &ObjectiveManager::IsBonusLevel)
      .Method("Report", &ObjectiveManager::Report)
      .Method("HasObjectiveForItem", &ObjectiveManager::HasObjectiveForItem)
      .Method("HasObjectiveForItems", &ObjectiveManager::HasObjectiveForItems)
      .Method("GetObjective", &ObjectiveManager::GetObjective)
      .Method("RefreshCompletion", &ObjectiveManager::RefreshCompletion)
      .Method("GetRandomPendingObjective", &ObjectiveManager::GetRandomPendingObjective)
      .Method("GetCompletion", &ObjectiveManager::GetCompletion)
      .Method("AddContext", &ObjectiveManager::AddContext)
      .Method("AddSurfaceObjective", &ObjectiveManager::AddSurfaceObjective, ZibScript::Defaults(1))
      .Constructor<std::vector<std::shared_ptr<Objectives::ObjectiveBase>>>();
}
