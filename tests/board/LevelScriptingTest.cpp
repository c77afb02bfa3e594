// Scripts reach the level model, the objectives and the tutorial records by name through the
// type registry, and their reads and writes land on the C++ objects.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/DeterministicRandom.h"
#include "board/Level.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/Objectives/SurfaceObjective.h"
#include "gameplay/TutoGPEData.h"
#include "gameplay/TutoGameplay.h"
#include "script/interpreter/Marshal.h"
#include "tests/support/ScriptReach.h"

using Grid::Level;
using TileItem = Level::Cell::TileItem;
using ZibScript::Args;
using ZibScript::FromValue;
using ZibScript::ToValue;
using ZibScript::Type;
using ZibScript::Value;

namespace {

using scriptreach::Call;
using scriptreach::Find;

// Picks the first constructor with a matching parameter count. Parameter types are not compared,
// so two constructors of equal arity would resolve to whichever is listed first. Throws when none
// fits, which fails the calling test at once.
Value Construct(const Type* type, Args args) {
  for (const auto* constructor : type->GetConstructors()) {
    if (constructor->parameters.size() == args.size()) return constructor->Invoke(args);
  }
  throw std::runtime_error("No constructor");
}

// Wraps an integer as a value of the named script enumeration, so that calls and field writes
// receive the enum type and not a plain int.
Value Enum(const std::string& typeName, int value) {
  return ZibScript::Registry::EnumFromInteger(Find(typeName), value);
}

}  // namespace

TEST(LevelScriptingTest, EveryRecordIsFoundByItsFullName) {
  for (const char* name :
       {"Grid.Level", "Grid.Level.Cell", "Grid.Level.Cell.CellType", "Grid.Level.Cell.PipeType",
        "Grid.Level.Cell.CellAccess", "Grid.Level.Cell.TileItem", "Grid.Level.Cell.TileColor",
        "Grid.Level.Cell.SurfaceGPE", "Grid.Level.Cell.GateBlocker", "Grid.Level.Cell.TileColorDefinition",
        "Grid.Level.EntryItemsPolicy", "Grid.Level.EntryItems", "Grid.Level.EntrySetup", "Grid.Level.CellGrid",
        "Grid.LevelDifficulty", "Grid.GridUtility", "Grid.DeterministicRandom", "Objectives.ObjectiveBase",
        "Objectives.ItemObjective", "Objectives.SurfaceObjective", "Objectives.ObjectiveManager",
        "Objectives.ObjectiveReport", "Objectives.ItemObjectiveReport", "Objectives.SurfaceObjectiveReport",
        "ItemReport", "TutoStep", "TutoGameplay", "TutoGPEData", "Mode"}) {
    const Type* type = ZibScript::Registry::Instance().FindType(name);
    // Has to stop the test, because the next check dereferences the pointer.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->IsRegistered()) << name;
  }
}

TEST(LevelScriptingTest, EnumerationsReadFromIntegersWithTheirNames) {
  struct Case {
    const char* type;
    int value;
    const char* name;
  };
  // The cases include a negative value, -1 for Empty, so the conversion cannot treat the integer
  // as an index from zero.
  for (const Case& c : {Case{"Grid.Level.Cell.TileItem", -1, "Empty"}, Case{"Grid.Level.Cell.TileItem", 13, "BreakableBlocker1"},
                        Case{"Grid.Level.Cell.TileItem", 42, "Bush2"}, Case{"Grid.Level.Cell.TileColor", 6, "Blue"},
                        Case{"Grid.Level.Cell.SurfaceGPE", 5, "Under_Grow"}, Case{"Grid.Level.Cell.CellAccess", 4, "ReEntrance"},
                        Case{"Grid.Level.EntryItemsPolicy", 1, "DropPercent"}, Case{"Grid.LevelDifficulty", 3, "ExtraHard"},
                        Case{"Mode", 2, "UnderAboveSurface"}}) {
    Value v = Enum(c.type, c.value);
    EXPECT_EQ(v.GetType(), Find(c.type)) << c.type;
    EXPECT_EQ(v.ToString(), c.name) << c.type << " " << c.value;
  }
  // Read back on the C++ side as the enumeration itself.
  EXPECT_EQ(FromValue<TileItem>(Enum("Grid.Level.Cell.TileItem", 25)), TileItem::Coin);
}

// One level is carried through the whole test and later steps build on earlier ones: the coin
// written into cell (2, 3) turns the bonus property on and is read again after the resize.
TEST(LevelScriptingTest, LevelFieldsPropertiesAndMethodsActOnTheLevel) {
  const Type* levelType = Find("Grid.Level");
  Value level = Construct(levelType, {ToValue(5), ToValue(4)});
  // Refers to the object held by the script value, not to a copy, so script writes show up here.
  // It must not be used after that value is gone.
  Level& native = *static_cast<Level*>(level.DataAs(levelType));

  EXPECT_EQ(FromValue<int>(levelType->GetProperty("Width")->GetValue(level)), 5);
  // A fresh level starts with 50 moves.
  EXPECT_EQ(FromValue<int>(levelType->GetField("NbMoves")->GetValue(level)), 50);
  levelType->GetField("NbMoves")->SetValue(level, ToValue(12));
  EXPECT_EQ(native.NbMoves, 12);
  levelType->GetField("Difficulty")->SetValue(level, Enum("Grid.LevelDifficulty", 2));
  EXPECT_EQ(native.Difficulty, Grid::LevelDifficulty::Hard);

  // A cell reached through the grid's indexer is the level's own cell.
  const Type* gridType = Find("Grid.Level.CellGrid");
  Value cells = levelType->GetField("Cells")->GetValue(level);
  // The indexer takes its arguments in the same order as the native grid: 2, 3 gives the cell that
  // prints as "Cell 2_3" and that Cells(2, 3) returns below.
  Value cell = gridType->GetProperty("Item")->GetValue(cells, {ToValue(2), ToValue(3)});
  const Type* cellType = Find("Grid.Level.Cell");
  EXPECT_EQ(cell.ToString(), "Cell 2_3");
  // Read before and after the coin is placed. One Coin start item is enough to change the answer
  // from false to true.
  EXPECT_FALSE(FromValue<bool>(levelType->GetProperty("IsBonusLevel")->GetValue(level)));
  cellType->GetField("StartItem")->SetValue(cell, Enum("Grid.Level.Cell.TileItem", 25));
  EXPECT_EQ(native.Cells(2, 3).StartItem, TileItem::Coin);
  EXPECT_TRUE(FromValue<bool>(levelType->GetProperty("IsBonusLevel")->GetValue(level)));

  // Optional records: none reads as null, and a record or null can be stored.
  const auto* blockerField = cellType->GetField("Blocker");
  EXPECT_TRUE(blockerField->GetValue(cell).IsNull());
  const Type* gateType = Find("Grid.Level.Cell.GateBlocker");
  Value gate = Construct(gateType, {});
  EXPECT_EQ(FromValue<int>(gateType->GetField("amount")->GetValue(gate)), 10);
  // Changed before the record is stored, so finding 2 in the native cell proves that the edited
  // record arrived.
  gateType->GetField("width")->SetValue(gate, ToValue(2));
  blockerField->SetValue(cell, gate);
  ASSERT_TRUE(native.Cells(2, 3).Blocker.has_value());
  EXPECT_EQ(native.Cells(2, 3).Blocker->width, 2);
  // A default-constructed Value is the script null, and storing it empties the optional.
  blockerField->SetValue(cell, Value());
  EXPECT_FALSE(native.Cells(2, 3).Blocker.has_value());

  // Shrinking drops that cell from the grid; the script's reference keeps it alive.
  Call(levelType, "Resize", level, {ToValue(2), ToValue(2)});
  EXPECT_EQ(native.Width(), 2);
  // Position (2, 3) now lies outside the 2 by 2 grid, so the cell can be read through the script
  // value but no longer through native.Cells.
  EXPECT_EQ(FromValue<TileItem>(cellType->GetField("StartItem")->GetValue(cell)), TileItem::Coin);
  // The grid value was fetched before the resize and still reports the new length, so it follows
  // the level's grid and is no snapshot.
  EXPECT_EQ(FromValue<int>(Call(gridType, "GetLength", cells, {ToValue(1)})), 2);

  // The colour list is reached in place.
  Value colors = levelType->GetField("AvailableColors")->GetValue(level);
  ZibScript::Registry::Instance().Append(colors, Enum("Grid.Level.Cell.TileItem", 3));
  // Seven entries after one append: a new level starts with six colours, and item 3, Yellow, goes
  // to the end.
  ASSERT_EQ(native.AvailableColors.size(), 7u);
  EXPECT_EQ(native.AvailableColors.back(), TileItem::Yellow);
}

TEST(LevelScriptingTest, StaticMethodsAndDefaultsOfTheLevel) {
  const Type* levelType = Find("Grid.Level");
  // Static methods are called with a null instance. Bush2 (42) maps to Bush1, so both stages count
  // towards one goal.
  EXPECT_EQ(FromValue<TileItem>(Call(levelType, "GetObjectiveForItem", Value(), {Enum("Grid.Level.Cell.TileItem", 42)})), TileItem::Bush1);
  // No objective kind reads as null.
  EXPECT_TRUE(Call(levelType, "GetObjectiveForItem", Value(), {Enum("Grid.Level.Cell.TileItem", 1)}).IsNull());

  // Searches the method list by name to reach the parameter details, which a plain call would not
  // show. Gives null when nothing matches, hence the assertion before the first use.
  const auto* compute = [&]() -> const ZibScript::MethodInfo* {
    for (const auto* m : levelType->GetMethods()) {
      if (m->name == "ComputeObjectives") return m;
    }
    return nullptr;
  }();
  ASSERT_NE(compute, nullptr);
  ASSERT_EQ(compute->parameters.size(), 1u);
  // The registry must carry the C++ default argument, here false, along with the parameter.
  EXPECT_TRUE(compute->parameters[0].hasDefault);
  EXPECT_FALSE(FromValue<bool>(compute->parameters[0].defaultValue));

  // Width 1 times height 2 matches the two entries of the array. Their start items are 13 and 14.
  Value parsed = Call(levelType, "FromJson", Value(), {ToValue(std::string(
      R"({"SerializedWidth":1,"SerializedHeight":2,"AvailableColors":[1,2],)"
      R"("SerializationArray":[{"StartItem":13},{"StartItem":14}]})"))});
  ASSERT_FALSE(parsed.IsNull());
  EXPECT_EQ(FromValue<int>(levelType->GetProperty("Height")->GetValue(parsed)), 2);
  Value objectives = Call(levelType, "ComputeObjectives", parsed, {ToValue(false)});
  auto list = FromValue<Level::ObjectiveList>(objectives);
  ASSERT_EQ(list.size(), 1u);
  // Items 13 and 14 fall under the same objective kind, so two cells give one objective with a
  // count of 2.
  EXPECT_EQ(list[0]->ToString(), "BreakableBlocker1 2");
  // Broken JSON comes back as null and does not throw.
  EXPECT_TRUE(Call(levelType, "FromJson", Value(), {ToValue(std::string("{"))}).IsNull());
}

TEST(LevelScriptingTest, ObjectivesTakeScriptMadeReportsThroughTheManager) {
  // The objectives are shared with the manager, so progress reported through the script side can
  // be read from these pointers.
  auto blocker = std::make_shared<Objectives::ItemObjective>(3, TileItem::BreakableBlocker1);
  auto surface = std::make_shared<Objectives::SurfaceObjective>(2, Level::Cell::SurfaceGPE::Under1);
  auto manager = std::make_shared<Objectives::ObjectiveManager>(std::vector<std::shared_ptr<Objectives::ObjectiveBase>>{blocker, surface});
  const Type* managerType = Find("Objectives.ObjectiveManager");
  Value scriptManager = ToValue(manager);

  Value report = Construct(Find("Objectives.ItemObjectiveReport"), {ToValue(2), Enum("Grid.Level.Cell.TileItem", 13)});
  Call(managerType, "Report", scriptManager, {report});
  // The report of 2 for item 13 reaches the blocker objective, taking it from 0 to 2 of its target
  // 3.
  EXPECT_EQ(blocker->Current(), 2);
  // Value is looked up on the base report type but read from an instance of the derived one.
  EXPECT_EQ(FromValue<int>(Find("Objectives.ObjectiveReport")->GetField("Value")->GetValue(report)), 2);

  // The objective comes back as its own class, and the base's members reach it.
  Value found = Call(managerType, "GetObjective", scriptManager, {Enum("Grid.Level.Cell.TileItem", 13)});
  const Type* baseType = Find("Objectives.ObjectiveBase");
  EXPECT_EQ(found.GetType(), Find("Objectives.ItemObjective"));
  EXPECT_EQ(FromValue<std::string>(baseType->GetProperty("Name")->GetValue(found)), "BreakableBlocker1");
  // Target 3 minus current 2 leaves 1.
  EXPECT_EQ(FromValue<int>(Call(baseType, "GetAmountLeft", found)), 1);
  // Lowers the target to the 2 already reached. Writing the field alone does not run the
  // completion check.
  baseType->GetField("Target")->SetValue(found, ToValue(2));
  // Reports 5 against the surface target of 2, which completes that objective and overshoots it by
  // 3.
  Call(managerType, "Report", scriptManager, {Construct(Find("Objectives.SurfaceObjectiveReport"), {ToValue(5), Enum("Grid.Level.Cell.SurfaceGPE", 1)})});
  // A lowered target completes only on the next progress.
  EXPECT_FALSE(blocker->Completed);
  // An increment of 0 leaves the count at 2 but still runs the check, and 2 of 2 now completes the
  // objective.
  Call(baseType, "Increment", found, {ToValue(0)});
  EXPECT_TRUE(FromValue<bool>(baseType->GetField("Completed")->GetValue(found)));
  // Brings the manager's own flag up to date after an objective was completed behind its back
  // through Increment.
  Call(managerType, "RefreshCompletion", scriptManager);
  EXPECT_TRUE(manager->AllObjectivesAreCompleted);

  std::map<std::string, std::string> context;
  // Passes the map by reference, so the entries land in this local variable, which must outlive
  // the call.
  Call(managerType, "AddContext", scriptManager, {ZibScript::ToReference(&context)});
  // Amounts left, in the order the objectives were given: 2 - 2 = 0 for the blocker and 2 - 5 = -3
  // for the surface. Overshoot is not clamped to zero.
  EXPECT_EQ(context["goal_remaining"], "0;-3");
  // The text shows the lowered target, not the original 3.
  EXPECT_EQ(found.ToString(), "BreakableBlocker1 2");
}

TEST(LevelScriptingTest, ScriptMadeObjectivesKeepTheirKind) {
  const Type* itemType = Find("Objectives.ItemObjective");
  Value made = Construct(itemType, {ToValue(4), Enum("Grid.Level.Cell.TileItem", 41)});
  Call(Find("Objectives.ObjectiveBase"), "Set", made, {ToValue(3)});
  // A single argument selects the copy constructor. The copy must take over the progress of 3 as
  // well as the item kind.
  Value copy = Construct(itemType, {made});
  EXPECT_EQ(FromValue<TileItem>(itemType->GetField("Item")->GetValue(copy)), TileItem::Bush1);
  EXPECT_EQ(FromValue<int>(Find("Objectives.ObjectiveBase")->GetProperty("Current")->GetValue(copy)), 3);
  Value report = Construct(Find("Objectives.ItemObjectiveReport"), {ToValue(1), Enum("Grid.Level.Cell.TileItem", 41)});
  // The report is built separately and matches by its item kind, Bush1, which the copy must have
  // kept.
  EXPECT_TRUE(FromValue<bool>(Call(itemType, "CheckReportValidity", copy, {report})));
}

TEST(LevelScriptingTest, DeterministicRandomSeedAndDraws) {
  const Type* randomType = Find("Grid.DeterministicRandom");
  Value random = Construct(randomType, {ToValue(int64_t{1})});
  // 1 * 0x5DEECE66D + 11 = 25214903928: the seed read back is already one generator step past the
  // 1 passed in.
  EXPECT_EQ(FromValue<int64_t>(randomType->GetProperty("Seed")->GetValue(random)), 25214903928);
  Value saved = randomType->GetProperty("Seed")->GetValue(random);
  EXPECT_EQ(FromValue<int>(Call(randomType, "Next", random, {ToValue(0), ToValue(100)})), 53);
  EXPECT_EQ(FromValue<int>(Call(randomType, "Next", random, {ToValue(100)})), 25);
  // Puts the generator back to where it stood before the two Next calls, so the value below is
  // drawn from the same state as the 53 above.
  randomType->GetProperty("Seed")->SetValue(random, saved);
  EXPECT_EQ(FromValue<int>(Call(randomType, "NextInt", random)), -1151252339);
  // A static field is read with a null instance.
  EXPECT_EQ(FromValue<int64_t>(randomType->GetField("a")->GetValue(Value())), 0x5DEECE66DLL);
  // A bad seed fails as it does in C++.
  EXPECT_THROW(Construct(randomType, {ToValue(int64_t{-1})}), std::invalid_argument);
}

TEST(LevelScriptingTest, TutorialRecordsAreReachedInPlace) {
  auto tutorial = std::make_shared<TutoGameplay>();
  Value scriptTutorial = ToValue(tutorial);
  const Type* stepType = Find("TutoStep");
  Value step = Construct(stepType, {});
  // A new step starts with -1 and Empty in these fields, not with zero values.
  EXPECT_EQ(FromValue<int>(stepType->GetField("MinClusterSize")->GetValue(step)), -1);
  EXPECT_EQ(FromValue<TileItem>(stepType->GetField("FocusItem")->GetValue(step)), TileItem::Empty);
  stepType->GetField("MoveIndex")->SetValue(step, ToValue(4));
  stepType->GetField("Caption")->SetValue(step, ToValue(std::string("Swipe!")));
  // Steps gives the tutorial's own list, so the append is visible to the native lookup below. The
  // step is filled in before it is added.
  ZibScript::Registry::Instance().Append(Find("TutoGameplay")->GetField("Steps")->GetValue(scriptTutorial), step);
  const TutoStep* shown = nullptr;
  // The lookup goes by MoveIndex, not by position: the step sits at index 0 and is found with 4.
  // The assertion protects the dereference of shown.
  ASSERT_TRUE(tutorial->GetTutoStep(4, shown));
  EXPECT_EQ(shown->Caption, "Swipe!");

  const Type* gpeType = Find("TutoGPEData");
  Value gpe = Construct(gpeType, {});
  EXPECT_EQ(gpeType->GetField("Mode")->GetValue(gpe).ToString(), "TileMask");
  // Mode names both the field and its enumeration type. The record starts at TileMask, so reading
  // UnderGPE natively shows that the write reached it.
  gpeType->GetField("Mode")->SetValue(gpe, Enum("Mode", 0));
  EXPECT_EQ(static_cast<TutoGPEData*>(gpe.DataAs(gpeType))->Mode, Mode::UnderGPE);
}
