#pragma once
// An objective of a level: progress toward a target, completed at the target, with the events that
// the goal tiles follow. A child objective completes only together with its parent.

#include <memory>
#include <string>
#include <typeindex>

#include "engine/Event.h"
#include "engine/NotCopied.h"

namespace engine {
class Sprite;
}

namespace Objectives {

class ItemObjective;
class ObjectiveReport;

class ObjectiveBase {
 public:
  using ObjectiveEvent = engine::Event<>;

  virtual ~ObjectiveBase() = default;
  ObjectiveBase& operator=(const ObjectiveBase&) = delete;

  ObjectiveEvent OnObjectiveCompleted;
  ObjectiveEvent OnObjectiveUpdated;
  engine::NotCopied<std::shared_ptr<ObjectiveBase>> ParentObjective;
  std::type_index ReportType;  // the report class this objective takes
  int Target = 0;
  engine::NotCopied<bool> Completed{false};

  virtual std::string ToString() const = 0;
  // The name of the objective's kind ("BreakableBlocker1").
  virtual std::string Name() const = 0;
  virtual void Report(const ObjectiveReport& report) = 0;
  // The icon of the objective's kind, from the game's data tables.
  virtual engine::Sprite* GetSprite() const = 0;
  // The objective as an ItemObjective, or null: what a dynamic_cast answers, at the cost of a
  // call, for the piece questions scoring asks about every piece.
  virtual const ItemObjective* AsItemObjective() const { return nullptr; }

  // Adds progress; nothing once completed.
  void Increment(int value);
  // Replaces the progress, even when completed (snapshot restore).
  void Set(int value);
  // Raises the target; nothing once completed.
  void IncrementTarget(int value);
  int GetAmountLeft() const { return Target - _current; }
  int Current() const { return _current; }

 protected:
  ObjectiveBase(std::type_index reportType, int target);
  // A copy keeps the report class, target and progress; not the completion, parent or followers.
  ObjectiveBase(const ObjectiveBase& other) = default;

  int _current = 0;

 private:
  void RefreshCompleted();
};

}  // namespace Objectives
