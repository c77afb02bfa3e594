#pragma once
// A level's objectives, in display order, and the dispatch of the board's reports to them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Level.h"
#include "gameplay/Objectives/ObjectiveBase.h"

namespace Objectives {

class ItemObjective;
class ObjectiveReport;

class ObjectiveManager {
 public:
  explicit ObjectiveManager(std::vector<std::shared_ptr<ObjectiveBase>> objectives);

  std::vector<std::shared_ptr<ObjectiveBase>> Objectives;
  bool AllObjectivesAreCompleted = false;
  bool IsBonusLevel = false;  // set by the board from the level

  // Hands the report to every objective of exactly its class, then refreshes the completion.
  // Nothing on a bonus level.
  void Report(const ObjectiveReport& report);
  // The first item objective of that kind decides: true while it is not completed.
  bool HasObjectiveForItem(Grid::Level::Cell::TileItem item) const;
  // Some item objective, completed or not, is of one of these kinds.
  bool HasObjectiveForItems(const std::vector<Grid::Level::Cell::TileItem>& items) const;
  std::shared_ptr<ItemObjective> GetObjective(Grid::Level::Cell::TileItem item) const;
  void RefreshCompletion();
  // A pending objective picked with the engine's generator; none when all are completed.
  std::shared_ptr<ObjectiveBase> GetRandomPendingObjective() const;
  // Percentage of the summed targets reached, 0 on a bonus level.
  int GetCompletion() const;
  // "goal_ids", "goal_amounts" and "goal_remaining" for analytics.
  void AddContext(std::map<std::string, std::string>& dictionary) const;
  // A growing surface spread: every pending objective of that surface needs more.
  void AddSurfaceObjective(Grid::Level::Cell::SurfaceGPE surface, int amount = 1);
};

}  // namespace Objectives
