/*
 * Routes board reports to the objectives whose report class matches and keeps the level-wide
 * completion flag in step. That flag is a cached value: Report and RefreshCompletion recompute it,
 * while the constructor and AddSurfaceObjective leave it as it was. The queries walk the list in
 * order and tolerate null entries. A bonus level switches off reporting, completion and
 * percentage.
 */
#include "gameplay/Objectives/ObjectiveManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Random.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveReport.h"
#include "gameplay/Objectives/SurfaceObjective.h"

namespace Objectives {

using TileItem = Grid::Level::Cell::TileItem;

ObjectiveManager::ObjectiveManager(std::vector<std::shared_ptr<ObjectiveBase>> objectives)
    : Objectives(std::move(objectives)) {}

void ObjectiveManager::Report(const ObjectiveReport& report) {
  if (IsBonusLevel) return;
  // typeid of the reference gives the dynamic class, so a subclass of a report does not match an
  // objective registered for its base. Objective::Report repeats the test and throws on a
  // mismatch.
  const std::type_index reportType(typeid(report));
  // A follower may react to a completion by changing the list; walk a snapshot.
  const auto objectives = Objectives;
  for (const auto& objective : objectives)
    if (objective && objective->ReportType == reportType) objective->Report(report);
  // Runs after the loop, so the flag reflects the list as the followers left it, not the snapshot.
  RefreshCompletion();
}

bool ObjectiveManager::HasObjectiveForItem(TileItem item) const {
  // Asked for every piece of every move the board scores: no shared copy of the objective.
  for (const auto& objective : Objectives) {
    const ItemObjective* itemObjective = objective ? objective->AsItemObjective() : nullptr;
    // Returns at the first match even when it is completed, so a later pending objective for the
    // same item is not consulted.
    if (itemObjective && itemObjective->Item == item) return !itemObjective->Completed;
  }
  return false;
}

bool ObjectiveManager::HasObjectiveForItems(const std::vector<TileItem>& items) const {
  for (const auto& objective : Objectives) {
    const ItemObjective* itemObjective = objective ? objective->AsItemObjective() : nullptr;
    if (itemObjective && std::find(items.begin(), items.end(), itemObjective->Item) != items.end()) return true;
  }
  return false;
}

// Completed objectives are returned too; the result is null when no objective collects the item.
std::shared_ptr<ItemObjective> ObjectiveManager::GetObjective(TileItem item) const {
  for (const auto& objective : Objectives) {
    auto itemObjective = std::dynamic_pointer_cast<ItemObjective>(objective);
    if (itemObjective && itemObjective->Item == item) return itemObjective;
  }
  return nullptr;
}

void ObjectiveManager::RefreshCompletion() {
  if (IsBonusLevel) {
    AllObjectivesAreCompleted = false;
    return;
  }
  // An empty list, or one with only null entries, counts as completed.
  AllObjectivesAreCompleted =
      std::all_of(Objectives.begin(), Objectives.end(), [](const auto& o) { return !o || o->Completed; });
}

std::shared_ptr<ObjectiveBase> ObjectiveManager::GetRandomPendingObjective() const {
  std::vector<std::shared_ptr<ObjectiveBase>> pending;
  for (const auto& objective : Objectives)
    if (objective && !objective->Completed) pending.push_back(objective);
  if (pending.empty()) return nullptr;
  // A single candidate is returned without drawing from the generator, so its sequence does not
  // advance.
  if (pending.size() == 1) return pending[0];
  return pending[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pending.size())))];
}

int ObjectiveManager::GetCompletion() const {
  if (IsBonusLevel) return 0;
  int64_t sum = 0;
  int64_t left = 0;
  for (const auto& objective : Objectives) {
    if (!objective) continue;
    sum += objective->Target;
    left += objective->GetAmountLeft();
  }
  // Nothing to collect counts as done rather than dividing by zero.
  if (sum == 0) return 100;
  // (sum - left) / sum * 100 to the nearest integer, halves to even, in exact integers.
  int64_t numerator = (sum - left) * 100;
  int64_t denominator = sum;
  // A positive denominator lets the remainder correction and the half test below work with one
  // sign.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  // Integer division truncates toward zero; this turns it into a floor with a remainder of zero or
  // more. For -100 / 8, -12 remainder -4 becomes -13 remainder 4.
  if (remainder < 0) {
    quotient -= 1;
    remainder += denominator;
  }
  const int64_t twice = remainder * 2;
  // With targets summing to 8, one collected gives 100 / 8 = 12 remainder 4, an exact half that
  // stays at the even 12. Three collected give 37 remainder 4, which goes up to 38.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return static_cast<int>(quotient);
}

void ObjectiveManager::AddContext(std::map<std::string, std::string>& dictionary) const {
  if (IsBonusLevel) {
    // Only this key is written here; the amount and remaining keys are left untouched.
    dictionary["goal_ids"] = "bonus_level";
    return;
  }
  std::string ids, amounts, remaining;
  bool first = true;
  for (const auto& objective : Objectives) {
    if (!objective) continue;
    if (!first) {
      ids += ";";
      amounts += ";";
      remaining += ";";
    }
    // Null entries are skipped before the separators, so position n means the same objective in
    // all three strings. Targets 10 and 5 with 3 and 5 left give "10;5" and "3;5".
    first = false;
    ids += objective->Name();
    amounts += std::to_string(objective->Target);
    remaining += std::to_string(objective->GetAmountLeft());
  }
  dictionary["goal_ids"] = ids;
  dictionary["goal_amounts"] = amounts;
  dictionary["goal_remaining"] = remaining;
}

void ObjectiveManager::AddSurfaceObjective(Grid::Level::Cell::SurfaceGPE surface, int amount) {
  for (const auto& objective : Objectives) {
    auto* surfaceObjective = dynamic_cast<SurfaceObjective*>(objective.get());
    if (!surfaceObjective || surfaceObjective->Surface != surface || surfaceObjective->Completed) continue;
    // The target is raised directly, so the update event has to be raised here as well. Completed
    // objectives were skipped above and keep their target.
    surfaceObjective->Target += amount;
    surfaceObjective->OnObjectiveUpdated.Invoke();
  }
}

}  // namespace Objectives
