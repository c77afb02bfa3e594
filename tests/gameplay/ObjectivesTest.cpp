/*
 * Covers level goals, from single objectives to the manager that owns the list. Report hands a
 * typed report to the objectives of the matching class and kind, which count it, raise their
 * events and may complete; the manager then updates AllObjectivesAreCompleted. That flag is worked
 * out on reports, so it can lag behind changes made directly on an objective. The rest covers
 * lookups, the analytics context, the completion percentage and copying.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/Objectives/SurfaceObjective.h"

using namespace Objectives;
using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

namespace {

// Counts the events of the objectives it follows. The handlers hold its address, so it must not
// move or go away while such an objective can still raise events.
struct EventCounts {
  int updated = 0;
  int completed = 0;
  void Follow(ObjectiveBase& objective) {
    objective.OnObjectiveUpdated.Subscribe([this] { updated++; });
    objective.OnObjectiveCompleted.Subscribe([this] { completed++; });
  }
};

}  // namespace

TEST(Objectives, ItemObjectiveCompletesOnceAtItsTarget) {
  // Held by shared pointer so that the test and the manager work on the same objective.
  auto blockers = std::make_shared<ItemObjective>(3, TileItem::BreakableBlocker1);
  ObjectiveManager manager({blockers});
  EventCounts events;
  events.Follow(*blockers);

  manager.Report(ItemObjectiveReport(1, TileItem::Purple));  // another kind: ignored
  for (int i = 0; i < 3; i++) {
    // Checked ahead of each report, so the flag is seen to be off at 0, 1 and 2 of 3.
    EXPECT_FALSE(manager.AllObjectivesAreCompleted);
    manager.Report(ItemObjectiveReport(1, TileItem::BreakableBlocker1));
  }
  EXPECT_EQ(events.updated, 3);
  EXPECT_EQ(events.completed, 1);
  EXPECT_TRUE(blockers->Completed);
  EXPECT_TRUE(manager.AllObjectivesAreCompleted);

  manager.Report(ItemObjectiveReport(1, TileItem::BreakableBlocker1));
  // A completed objective ignores further reports: the count stays at 3 and neither event is
  // raised again.
  EXPECT_EQ(blockers->Current(), 3);
  EXPECT_EQ(events.updated, 3);
  EXPECT_EQ(events.completed, 1);
}

TEST(Objectives, OverReportGoesPastTheTarget) {
  ItemObjective objective(5, TileItem::Safe);
  objective.Increment(3);
  objective.Report(ItemObjectiveReport(5, TileItem::Safe));
  EXPECT_TRUE(objective.Completed);
  // 3 + 5 is not cut to the target of 5, so the amount left becomes 5 - 8 = -3. Code that shows it
  // has to expect negative numbers.
  EXPECT_EQ(objective.Current(), 8);
  EXPECT_EQ(objective.GetAmountLeft(), -3);
  // The text holds the target, not the progress.
  EXPECT_EQ(objective.ToString(), "Safe 5");
}

TEST(Objectives, ReportsGoOnlyToTheirExactClassAndKind) {
  auto under1 = std::make_shared<SurfaceObjective>(2, SurfaceGPE::Under1);
  auto items = std::make_shared<ItemObjective>(1, TileItem::Toaster);
  ObjectiveManager manager({under1, items});

  manager.Report(SurfaceObjectiveReport(1, SurfaceGPE::Under2));  // a cell going from Under2 to Under1
  EXPECT_EQ(under1->Current(), 0);
  // Matching is by the report's exact class, so a base report raises nothing even though its
  // amount is valid.
  manager.Report(ObjectiveReport(1));  // the base class matches nothing
  EXPECT_EQ(under1->Current(), 0);
  EXPECT_EQ(items->Current(), 0);
  manager.Report(SurfaceObjectiveReport(1, SurfaceGPE::Under1));
  EXPECT_EQ(under1->Current(), 1);

  // The manager filters by class before it calls an objective. Calling the objective directly
  // skips that filter, and a report of the wrong class throws.
  EXPECT_THROW(items->Report(SurfaceObjectiveReport(1, SurfaceGPE::Under1)), std::invalid_argument);
}

TEST(Objectives, BonusLevelAndEmptyLists) {
  auto objective = std::make_shared<ItemObjective>(1, TileItem::Coin);
  ObjectiveManager bonus({objective});
  bonus.IsBonusLevel = true;
  bonus.Report(ItemObjectiveReport(1, TileItem::Coin));
  EXPECT_EQ(objective->Current(), 0);
  EXPECT_FALSE(bonus.AllObjectivesAreCompleted);
  // Recomputing the flag must not complete a bonus level either; it would otherwise end by its
  // goals.
  bonus.RefreshCompletion();
  EXPECT_FALSE(bonus.AllObjectivesAreCompleted);
  EXPECT_EQ(bonus.GetCompletion(), 0);
  std::map<std::string, std::string> context;
  bonus.AddContext(context);
  // A bonus level writes only this marker, without amounts or remaining counts.
  EXPECT_EQ(context, (std::map<std::string, std::string>{{"goal_ids", "bonus_level"}}));

  // Without objectives the level is complete after the first report of any kind.
  ObjectiveManager none({});
  // An empty list is not complete from the start, because the flag is first worked out on a
  // report.
  EXPECT_FALSE(none.AllObjectivesAreCompleted);
  none.Report(SurfaceObjectiveReport(1, SurfaceGPE::Above));
  EXPECT_TRUE(none.AllObjectivesAreCompleted);
  EXPECT_EQ(none.GetRandomPendingObjective(), nullptr);
}

TEST(Objectives, GrowingSurfaceChildWaitsForItsParent) {
  auto soap = std::make_shared<ItemObjective>(1, TileItem::Moveable_Soap);
  // The target starts at 0 and grows as surface is added during play. The parent is what keeps it
  // from completing too early.
  auto growing = std::make_shared<SurfaceObjective>(0, SurfaceGPE::Under_Grow);
  growing->ParentObjective = soap;
  ObjectiveManager manager({soap, growing});
  EventCounts events;
  events.Follow(*growing);

  manager.AddSurfaceObjective(SurfaceGPE::Under_Grow);
  // Without an amount the call adds one.
  EXPECT_EQ(growing->Target, 1);
  // Brings the count to 1 of 1, which would complete an objective without a parent.
  manager.Report(SurfaceObjectiveReport(1, SurfaceGPE::Under_Grow));
  EXPECT_FALSE(growing->Completed) << "the soap is not collected yet";
  EXPECT_EQ(events.completed, 0);

  manager.Report(ItemObjectiveReport(1, TileItem::Moveable_Soap));
  EXPECT_TRUE(soap->Completed);
  EXPECT_FALSE(growing->Completed) << "re-evaluated only on its own next report";
  EXPECT_FALSE(manager.AllObjectivesAreCompleted);

  // The count is now 2 against a target of 1. Passing the target does no harm, and this report is
  // what makes the objective look at its parent again.
  manager.Report(SurfaceObjectiveReport(1, SurfaceGPE::Under_Grow));
  EXPECT_TRUE(growing->Completed);
  EXPECT_EQ(events.completed, 1);
  EXPECT_TRUE(manager.AllObjectivesAreCompleted);

  // A completed objective takes no more target.
  manager.AddSurfaceObjective(SurfaceGPE::Under_Grow, 3);
  // Had the 3 been added, the target would be 4 and a finished goal would be open again.
  EXPECT_EQ(growing->Target, 1);
}

TEST(Objectives, SetCanReopenACompletedObjective) {
  ItemObjective objective(4, TileItem::Bush1);
  EventCounts events;
  events.Follow(objective);
  // Set writes the count itself instead of adding to it, and works out completion anew in both
  // directions.
  objective.Set(4);
  EXPECT_TRUE(objective.Completed);
  objective.Set(2);
  EXPECT_FALSE(objective.Completed);
  EXPECT_EQ(events.updated, 2);
  // Reopening counts as an update but raises no completion event.
  EXPECT_EQ(events.completed, 1);

  objective.IncrementTarget(1);
  EXPECT_EQ(objective.Target, 5);
  // The target is now 5 and the count is 2, so 3 are left.
  EXPECT_EQ(objective.GetAmountLeft(), 3);
}

TEST(Objectives, LookupsByKind) {
  auto done = std::make_shared<ItemObjective>(1, TileItem::BreakablePU1);
  auto pending = std::make_shared<ItemObjective>(2, TileItem::BombPU);
  auto later = std::make_shared<ItemObjective>(9, TileItem::BombPU);
  // Objectives of other kinds and empty slots are passed over.
  ObjectiveManager manager({std::make_shared<SurfaceObjective>(2, SurfaceGPE::Under1), nullptr, done, pending, later});
  // Completes this objective, which separates the two lookups below.
  done->Increment(1);

  // The lookup for one item counts pending objectives only, while the one for a list also accepts
  // completed ones.
  EXPECT_FALSE(manager.HasObjectiveForItem(TileItem::BreakablePU1));
  EXPECT_TRUE(manager.HasObjectiveForItems({TileItem::BreakablePU1}));
  EXPECT_TRUE(manager.HasObjectiveForItem(TileItem::BombPU));
  EXPECT_FALSE(manager.HasObjectiveForItem(TileItem::Safe));
  EXPECT_FALSE(manager.HasObjectiveForItems({TileItem::FireworkHPU, TileItem::DiscoBallPU}));
  // Two objectives want this item; the first in list order is returned.
  EXPECT_EQ(manager.GetObjective(TileItem::BombPU), pending);
  EXPECT_EQ(manager.GetObjective(TileItem::Safe), nullptr);
}

TEST(Objectives, ContextCompletionAndRandomPending) {
  auto blockers = std::make_shared<ItemObjective>(12, TileItem::BreakableBlocker1);
  auto surface = std::make_shared<SurfaceObjective>(6, SurfaceGPE::Under1);
  ObjectiveManager manager({blockers, surface});
  blockers->Increment(4);
  surface->Increment(6);

  // The old goal_ids must be replaced, and keys that do not belong to the goals must be left
  // alone.
  std::map<std::string, std::string> context{{"goal_ids", "old"}, {"level_id", "3"}};
  manager.AddContext(context);
  EXPECT_EQ(context["goal_ids"], "BreakableBlocker1;Under1");
  // The three lists share one order, so the entry at the same place in each belongs to the same
  // goal.
  EXPECT_EQ(context["goal_amounts"], "12;6");
  EXPECT_EQ(context["goal_remaining"], "8;0");
  EXPECT_EQ(context["level_id"], "3");

  // Amounts are summed before dividing. Averaging the two goals, 33.3 and 100, would give 67
  // instead.
  EXPECT_EQ(manager.GetCompletion(), 56);  // 10 of 18 is 55.6
  EXPECT_EQ(manager.GetRandomPendingObjective(), blockers);  // the only pending one

  // Exact halves go to the even neighbour: 1 of 8 is 12.5, 3 of 8 is 37.5.
  auto eighths = std::make_shared<ItemObjective>(8, TileItem::Safe);
  ObjectiveManager halves({eighths});
  eighths->Increment(1);
  EXPECT_EQ(halves.GetCompletion(), 12);
  eighths->Increment(2);
  EXPECT_EQ(halves.GetCompletion(), 38);

  // A target of 0 would mean dividing by zero; it counts as fully complete.
  ObjectiveManager nothing({std::make_shared<ItemObjective>(0, TileItem::Safe)});
  EXPECT_EQ(nothing.GetCompletion(), 100);
}

TEST(Objectives, CopyKeepsProgressButNotCompletionOrFollowers) {
  ItemObjective original(6, TileItem::Television);
  EventCounts events;
  events.Follow(original);
  original.Increment(3);

  ItemObjective copy(original);
  EXPECT_EQ(copy.Target, 6);
  EXPECT_EQ(copy.Current(), 3);
  EXPECT_EQ(copy.Item, TileItem::Television);
  EXPECT_FALSE(copy.Completed);
  EXPECT_EQ(copy.ParentObjective, nullptr);
  // Followers stay with the original, so listeners are not called for a copy that they never
  // subscribed to.
  EXPECT_EQ(copy.OnObjectiveUpdated.Count(), 0);
  copy.Increment(3);
  EXPECT_TRUE(copy.Completed);
  // Only the original's own increment was counted; completing the copy did not reach the
  // original's followers.
  EXPECT_EQ(events.updated, 1);

  // A completed original still copies as not completed.
  SurfaceObjective surface(2, SurfaceGPE::Above);
  surface.Increment(2);
  SurfaceObjective surfaceCopy(surface);
  EXPECT_TRUE(surface.Completed);
  // The count is 2 of 2, yet the copy is open: completion is not derived while copying, so code
  // that copies finished goals cannot rely on the flag.
  EXPECT_FALSE(surfaceCopy.Completed);
  EXPECT_EQ(surfaceCopy.Current(), 2);
}
