/*
 * Checks the board's level model end to end: JSON text is read into a Level, written back, turned
 * into objectives, and altered by resizing and colour swaps. Documents come either from fixture
 * files, through two small loaders, or from inline JSON, and the outcome is judged both by the
 * resulting Level and by what was logged. FromJson reports a bad document by returning null and
 * logging an error, so those tests need a log capture alive around the call. Levels built directly
 * in code cover the rules that need no document. The last test covers the direction helpers of the
 * grid, which need no level at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/GridUtility.h"
#include "board/Level.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frame/JsonUtils.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/SurfaceObjective.h"

using Grid::Level;
using Cell = Level::Cell;
using TileItem = Level::Cell::TileItem;
using TileColor = Level::Cell::TileColor;
using SurfaceGPE = Level::Cell::SurfaceGPE;
using PipeType = Level::Cell::PipeType;
using CellAccess = Level::Cell::CellAccess;

namespace {

// Reads the whole file through its stream buffer. A file that cannot be opened yields an empty
// string, not an error, so a wrong name shows up later as a document that does not parse.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TOLLAMER_FIXTURES) + "/levels/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Throws instead of asserting, because gtest's ASSERT macros return void and cannot be used in a
// function with a result. The exception fails the calling test and carries the fixture name.
std::unique_ptr<Level> LoadFixture(const std::string& name) {
  auto level = Level::FromJson(Fixture(name));
  if (!level) throw std::runtime_error("fixture did not load: " + name);
  return level;
}

// A 1x1 level whose array holds `count` cells.
std::string ManyCells(int count) {
  // The first cell is written without a comma and the loop adds the others, so a count of 3 gives
  // {},{},{}. A count of 0 would still give one cell.
  std::string cells = "{}";
  for (int i = 1; i < count; ++i) cells += ",{}";
  return R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [)" + cells + "]}";
}

// "Kind target" of each objective, in order: enough to see kinds, targets and order at once.
std::vector<std::string> Describe(const Level::ObjectiveList& objectives) {
  // Works on text so that a mismatch prints the whole list, kinds and targets included, instead of
  // failing at one index.
  std::vector<std::string> out;
  for (const auto& o : objectives) out.push_back(o->ToString());
  return out;
}

}  // namespace

// The fixture is 3 wide and 2 high on purpose: with unequal sides, a read that swaps x and y
// cannot pass. Column-major means index = height * x + y, so cell (2, 0) is entry 4 of the array.
TEST(LevelDocument, ReadsCellsColumnMajorWithDefaults) {
  auto level = LoadFixture("non_square.json");
  EXPECT_EQ(level->NbMoves, 17);
  EXPECT_TRUE(level->TutoHand);
  EXPECT_FALSE(level->SuperHints);
  EXPECT_EQ(level->Difficulty, Grid::LevelDifficulty::Hard);
  EXPECT_EQ(level->AvailableColors, (std::vector<TileItem>{TileItem::Purple, TileItem::Green, TileItem::Yellow,
                                                            TileItem::Orange}));
  ASSERT_EQ(level->Width(), 3);
  ASSERT_EQ(level->Height(), 2);
  EXPECT_EQ(level->SerializedWidth, 3);
  // After loading, the cells live in the grid and the array is left empty. It is filled again by
  // OnBeforeSerialize.
  EXPECT_TRUE(level->SerializationArray.empty());

  // A transposed read would put these kinds on other cells.
  const struct {
    int x, y;
    TileItem item;
  } expected[] = {{0, 0, TileItem::BreakableBlocker1}, {0, 1, TileItem::Empty},
                  {1, 0, TileItem::RandomColor},       {1, 1, TileItem::Breakable2x2MultiColor},
                  {2, 0, TileItem::Bush1},             {2, 1, TileItem::Bush2}};
  for (const auto& e : expected) {
    const Cell& cell = level->Cells(e.x, e.y);
    // The coordinates are added to the message because the loop runs the same line for six cells.
    EXPECT_EQ(cell.StartItem, e.item) << e.x << "," << e.y;
    EXPECT_EQ(cell.Position.x, e.x);
    EXPECT_EQ(cell.Position.y, e.y);
  }

  const Cell& plain = level->Cells(0, 0);
  EXPECT_FALSE(plain.ColorScheme.has_value());
  EXPECT_FALSE(plain.Blocker.has_value());
  EXPECT_EQ(plain.Access, CellAccess::Entrance);
  EXPECT_EQ(level->Cells(0, 1).StartSurface, SurfaceGPE::Under2);
  // Compares the optional with a plain vector. An optional without a value is unequal to any
  // vector, so this needs no has_value check first, unlike the gate below, which is dereferenced.
  EXPECT_EQ(level->Cells(1, 0).ColorScheme, (std::vector<TileColor>{TileColor::Purple, TileColor::Blue, TileColor::Yellow}));
  EXPECT_EQ(level->Cells(1, 1).Type, Cell::CellType::Outside);
  EXPECT_EQ(level->Cells(1, 1).Pipe, PipeType::Right | PipeType::Down);
  ASSERT_TRUE(level->Cells(2, 0).Blocker.has_value());
  const auto& gate = *level->Cells(2, 0).Blocker;
  EXPECT_EQ(gate.width, 1);
  EXPECT_EQ(gate.height, 2);
  EXPECT_EQ(gate.objective, TileColor::Yellow);
  EXPECT_EQ(gate.amount, 10);
  EXPECT_FALSE(level->Cells(2, 1).Blocker.has_value()) << "a gate covering nothing is dropped";
  // Access is a set of flags, so each one is tested on its own and not by comparing the whole
  // value.
  EXPECT_TRUE(Grid::HasFlag(level->Cells(2, 1).Access, CellAccess::Exit));
  EXPECT_FALSE(Grid::HasFlag(level->Cells(2, 1).Access, CellAccess::Entrance));

  ASSERT_EQ(level->SerializedEntrySetups.size(), 1u);
  // at(0) throws when the setup has no items, which fails the test cleanly where plain indexing
  // would be undefined.
  const auto& rule = level->SerializedEntrySetups[0].Items.at(0);
  EXPECT_EQ(rule.Item, TileItem::BreakableBlocker3);
  EXPECT_EQ(rule.Policy, Level::EntryItemsPolicy::DropPercent);
  EXPECT_EQ(rule.Amount, 30);
}

// Each refused document has to give three things: a null level, the common error prefix, and a
// reason specific enough to find the mistake.
TEST(LevelDocument, BadDocumentsGiveNoLevelAndSayWhy) {
  // The reason is a fragment of the message, not all of it. Several rows sit right at a limit: a
  // side of 101 is one past 100, 10001 cells is one more than 100 x 100, and 8 cells is one short
  // of a 3x3 grid. The enum rows use numbers that the enum has no member for.
  const struct {
    std::string json;
    std::string reason;
  } cases[] = {
      {"{ not json", "parse error"},
      {"[]", "must be an object"},
      {Fixture("short_array.json"), "SerializationArray holds 8 cells, the 3x3 grid needs 9"},
      {R"({"SerializedWidth": -1, "SerializedHeight": 2})", "Bad level size -1x2"},
      {R"({"SerializedWidth": 10, "SerializedHeight": 20, "SerializationArray": []})", "holds 0 cells"},
      // Grids no real level reaches: refused before a cell is read or allocated.
      {R"({"SerializedWidth": 3000, "SerializedHeight": 3000, "SerializationArray": []})",
       "\"SerializedWidth\" is 3000, over the limit of 100"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 101})", "\"SerializedHeight\" is 101, over the limit of 100"},
      {ManyCells(10001), "\"SerializationArray\" holds 10001 cells, more than a grid can"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 2, "SerializationArray": [{}, null]})", "null cell at 1"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [{"StartItem": 43}]})",
       "\"SerializationArray[0].StartItem\" has no value 43"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [{"StartSurface": 6}]})", "has no value 6"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [{"Type": 2}]})", "has no value 2"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [{"ColorScheme": [0]}]})",
       "has no value 0"},
      {R"({"SerializedWidth": 1, "SerializedHeight": 1, "SerializationArray": [{"Blocker": {"width": 1, "height": 1, "objective": 7}}]})",
       "objective\" has no value 7"},
      {R"({"Difficulty": 4})", "\"Difficulty\" has no value 4"},
      {R"({"AvailableColors": [1, 43]})", "\"AvailableColors\" has no value 43"},
      {R"({"NbMoves": "ten"})", "\"NbMoves\" must be an integer"},
      {R"({"NbMoves": 3000000000})", "\"NbMoves\" is out of range"},
      {R"({"SerializationArray": {}})", "\"SerializationArray\" must be an array"},
      {R"({"SerializedEntrySetups": [{"Items": [{"Policy": 2}]}]})", "Policy\" has no value 2"},
      {R"({"SerializedItemObjectives": [{"Target": 3, "Item": -2}]})", "has no value -2"},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so a message logged for an earlier document cannot satisfy a
    // later check.
    engine::LogCapture log;
    EXPECT_EQ(Level::FromJson(c.json), nullptr) << c.json;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed parsing json : ")) << c.json;
    EXPECT_TRUE(log.Contains(c.reason)) << c.json << " should say " << c.reason;
  }
}

// Separates odd from invalid: a value that can be stored is kept and warned about, and the level
// still loads. The warning has to name the key so that it can be found in the document.
TEST(LevelDocument, OddValuesWarnNamingTheKeyAndPlayAsWritten) {
  // Item -1 is Empty and policy 1 is DropPercent, which is why an amount of 500 is reported as a
  // drop chance.
  const std::string document = R"({"NbMoves": 0, "SerializedWidth": 1, "SerializedHeight": 1,
      "SerializationArray": [{}],
      "SerializedItemObjectives": [{"Target": -3, "Item": 1}, {"Target": 2, "Item": -1}],
      "SerializedEntrySetups": [{"Items": [{"Item": 1, "Policy": 1, "Amount": 500}]}]})";
  engine::LogCapture log;
  auto level = Level::FromJson(document);
  ASSERT_NE(level, nullptr);
  for (const char* key : {"\"NbMoves\" is 0", "\"SerializedItemObjectives.Target\" is -3",
                          "\"SerializedItemObjectives.Item\" is Empty",
                          "\"SerializedEntrySetups.Items.Amount\" is a drop chance of 500 percent"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
  }
  EXPECT_EQ(level->NbMoves, 0);
  // The negative target is neither clamped nor dropped, so the objective keeps index 0.
  EXPECT_EQ(level->SerializedItemObjectives[0]->Target, -3);
  EXPECT_EQ(level->SerializedEntrySetups[0].Items[0].Amount, 500);
  // The written sizes are the limit: one past it is refused in the editor too.
  EXPECT_NO_THROW(Level(Level::MAX_SIDE, Level::MAX_SIDE));
  // The constructor signals a bad size by throwing, where FromJson returns null for a document
  // with the same size.
  EXPECT_THROW(Level(3000, 3000), std::invalid_argument);
}

// The general loader returns an optional where Level::FromJson returns a pointer, but it has to
// accept and refuse the same documents and log the same prefix.
TEST(LevelDocument, ReadsThroughTheGameJsonLoader) {
  auto level = JsonUtils::FromJson<Level>(Fixture("non_square.json"));
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->Cells(2, 1).StartItem, TileItem::Bush2);

  engine::LogCapture log;
  EXPECT_FALSE(JsonUtils::FromJson<Level>(Fixture("short_array.json")).has_value());
  EXPECT_TRUE(log.Contains("Failed parsing json : "));
}

// Documents the board can play are read as they are: a gate reaching past the grid keeps its size
// (the board locks only the cells that exist), and a kind that is not a colour stays in the list.
TEST(LevelDocument, GatesPastTheGridAndNonColourKindsAreKept) {
  // In a 2x2 grid, entries 2 and 3 of the array are cells (1, 0) and (1, 1). The gate at (1, 0) is
  // 2 wide, so it reaches column 2, one past the last. The gate at (1, 1) is 3 high but 0 wide, so
  // it covers no cell.
  engine::LogCapture log;
  auto level = Level::FromJson(
      R"({"AvailableColors": [1, 25], "SerializedWidth": 2, "SerializedHeight": 2,
          "SerializationArray": [{}, {}, {"Blocker": {"width": 2, "height": 1}}, {"Blocker": {"width": 0, "height": 3}}]})");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->Cells(1, 0).Blocker.has_value());
  EXPECT_EQ(level->Cells(1, 0).Blocker->width, 2);
  EXPECT_FALSE(level->Cells(1, 1).Blocker.has_value());  // covers nothing
  // 25 is Coin. It stays in its place in the list and only causes the warning below.
  EXPECT_EQ(level->AvailableColors, (std::vector<TileItem>{TileItem::Purple, TileItem::Coin}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "holds 25, which is not a colour"));
}

TEST(LevelDocument, MissingColourListFallsBackToTheSixColours) {
  // A key that is absent, null or an empty list must all lead to the same fallback and the same
  // warning.
  for (const char* json : {R"({})", R"({"AvailableColors": null})", R"({"AvailableColors": []})"}) {
    engine::LogCapture log;
    auto level = Level::FromJson(json);
    ASSERT_NE(level, nullptr) << json;
    EXPECT_EQ(level->AvailableColors.size(), 6u);
    EXPECT_EQ(level->AvailableColors.front(), TileItem::Purple);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AvailableColors")) << json;
    // A document without a move count gets 20, while a level constructed in code starts with 50.
    // Without sizes the grid is 0 wide, which is accepted.
    EXPECT_EQ(level->NbMoves, 20);
    EXPECT_EQ(level->Width(), 0);
  }
}

TEST(LevelDocument, WrittenDocumentReadsBackTheSameCells) {
  auto level = LoadFixture("non_square.json");
  // Has to run before the conversion to JSON: loading leaves SerializationArray empty, and this
  // call puts the grid's cells into it.
  level->OnBeforeSerialize();
  // The stored array holds the grid's own cells, column-major, cleaned for writing.
  ASSERT_EQ(level->SerializationArray.size(), 6u);
  // Height 2 times column 1 plus row 1 is entry 3. Both sides are handles to the same cell object,
  // so cleaning the array's cells also changes the grid, as the next check shows.
  EXPECT_EQ(level->SerializationArray[2 * 1 + 1], level->Cells.Get(1, 1));
  EXPECT_FALSE(level->Cells(1, 1).ColorScheme.has_value()) << "an empty scheme is written as none";

  nlohmann::json written = *level;
  // Goes through text, so the copy is read by the same path as a level file.
  auto copy = Level::FromJson(written.dump());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Width(), 3);
  ASSERT_EQ(copy->Height(), 2);
  for (int x = 0; x < 3; x++) {
    for (int y = 0; y < 2; y++) {
      const Cell& a = level->Cells(x, y);
      const Cell& b = copy->Cells(x, y);
      EXPECT_EQ(a.StartItem, b.StartItem);
      EXPECT_EQ(a.Access, b.Access);
      // The source cells were already cleaned by OnBeforeSerialize, so a scheme that was empty
      // before is none on both sides here.
      EXPECT_EQ(a.ColorScheme, b.ColorScheme);
      EXPECT_EQ(a.StartSurface, b.StartSurface);
      EXPECT_EQ(a.Blocker.has_value(), b.Blocker.has_value());
    }
  }
  EXPECT_EQ(copy->NbMoves, 17);
  EXPECT_EQ(copy->SerializedEntrySetups.size(), 1u);
}

// Objectives come from two sources, counts taken from cells, surfaces and spawn rules, and targets
// written in the document. This test fixes how they merge and in what order they are listed.
TEST(LevelObjectives, CountsFamiliesSpawnsAuthoredTargetsAndSurfaces) {
  auto level = LoadFixture("objectives.json");
  auto objectives = level->ComputeObjectives();
  // BreakableBlocker2 cells and a BreakableBlocker3 spawn share one kind; Bush2 counts as Bush1
  // with its percent rule's amount; the authored Bush1 target replaces the count in place; the
  // Toaster objective is not on the board and comes after; Under2 and Under1 make one objective.
  EXPECT_EQ(Describe(objectives),
            (std::vector<std::string>{"BreakableBlocker1 5", "Bush1 4", "Toaster 7", "Under1 3"}));
  // A replay computes the objectives again: the authored one starts over.
  objectives[2]->Increment(7);
  auto replay = level->ComputeObjectives();
  // Index 2 is the Toaster objective, incremented by its full target of 7 just above. The new list
  // must hold a fresh object, and the level's own stored objective must not have moved either, or
  // a replay would begin partly done.
  EXPECT_FALSE(replay[2]->Completed);
  EXPECT_EQ(replay[2]->Current(), 0);
  EXPECT_EQ(level->SerializedItemObjectives[1]->Current(), 0);
  EXPECT_NE(dynamic_cast<Objectives::SurfaceObjective*>(objectives[3].get()), nullptr);

  // The count before authored targets are applied: the Toaster is not on the board, so two kinds
  // remain, and the second target is the counted 26 where the merged list shows the authored 4.
  auto counted = level->ComputeItemObjectives();
  EXPECT_EQ(counted.size(), 2u);
  EXPECT_EQ(counted[1]->Target, 26);
}

// By default surplus setups are logged and skipped, one message for each of the two found here.
// With the argument true the first one throws.
TEST(LevelObjectives, SurplusEntrySetupsCountNothing) {
  auto level = LoadFixture("too_many_setups.json");
  {
    // The inner block ends the capture before the throwing call is tried.
    engine::LogCapture log;
    auto objectives = level->ComputeObjectives();
    EXPECT_EQ(Describe(objectives), (std::vector<std::string>{"MovableBreakable1 3"}));
    EXPECT_EQ(log.Count("Too many entry setups"), 2);
  }
  try {
    level->ComputeObjectives(true);
    // Reached if nothing was thrown, and fails the test then; without it a missing exception would
    // pass unnoticed.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Too many entry setups");
  }
}

// Soap on a cell brings a second objective of target 0 for the surface it will create, linked to
// the soap objective as its parent.
TEST(LevelObjectives, SoapAddsAGrowingSurfaceChildUnlessTheSurfaceIsAuthored) {
  Level level(3, 3);
  level.Cells(1, 2).StartItem = TileItem::Moveable_Soap;
  auto objectives = level.ComputeObjectives();
  ASSERT_EQ(Describe(objectives), (std::vector<std::string>{"Moveable_Soap 1", "Under_Grow 0"}));
  // Compares pointers, so the parent has to be the very object in the list, not an equal copy.
  EXPECT_EQ(objectives[1]->ParentObjective, objectives[0]);

  // With the surface placed on a cell it is counted like any other: the target becomes 1, there is
  // no parent, and no second Under_Grow entry is added.
  level.Cells(2, 2).StartSurface = SurfaceGPE::Under_Grow;
  objectives = level.ComputeObjectives();
  ASSERT_EQ(Describe(objectives), (std::vector<std::string>{"Moveable_Soap 1", "Under_Grow 1"}));
  EXPECT_EQ(objectives[1]->ParentObjective, nullptr);

  // Colour pieces, power-ups and the unbreakable blocker give none.
  Level plain(2, 1);
  plain.Cells(0, 0).StartItem = TileItem::DiscoBallPU;
  plain.Cells(1, 0).StartItem = TileItem::UnbreakableBlocker;
  EXPECT_TRUE(plain.ComputeObjectives().empty());
}

// Uses raw numbers to probe the edges of each family. Items 13 to 15 map to 13 and 16 to 18 map to
// 16, so a boundary moved by one would show here. -99 stands for an empty result and is not used
// as a kind by any row.
TEST(LevelObjectives, ObjectiveKindOfEachFamily) {
  const struct {
    int item;
    int kind;  // -99: none
  } cases[] = {{-1, -99}, {0, -99}, {6, -99}, {11, -99}, {12, -99}, {13, 13}, {15, 13}, {16, 16}, {18, 16},
               {19, 19},  {20, 20}, {23, 20}, {24, 24},  {25, 25},  {26, 26}, {28, 26}, {29, 29}, {31, 29},
               {32, 32},  {34, 32}, {35, 35}, {36, 36},  {41, 41},  {42, 41}};
  for (const auto& c : cases) {
    auto kind = Level::GetObjectiveForItem(static_cast<TileItem>(c.item));
    EXPECT_EQ(kind ? static_cast<int>(*kind) : -99, c.kind) << c.item;
  }
  // Surfaces follow the same idea: the second layer counts toward the first, and a surface with no
  // family is its own kind.
  EXPECT_EQ(Level::GetObjectiveForSurface(SurfaceGPE::Under2), SurfaceGPE::Under1);
  EXPECT_EQ(Level::GetObjectiveForSurface(SurfaceGPE::AboveIce), SurfaceGPE::AboveIce);
}

TEST(LevelModel, BonusLevelByCoinOnACellOrInASpawnRule) {
  Level level(2, 2);
  EXPECT_FALSE(level.IsBonusLevel());
  level.Cells(1, 1).StartItem = TileItem::Coin;
  EXPECT_TRUE(level.IsBonusLevel());
  // Removes the coin from the cell, so the next positive result can come only from the spawn rule.
  level.Cells(1, 1).StartItem = TileItem::Purple;
  // The coin is the second item of the setup, so looking at the first item alone would miss it.
  level.SerializedEntrySetups.push_back({{{TileItem::Purple, Level::EntryItemsPolicy::DropPercent, 10},
                                          {TileItem::Coin, Level::EntryItemsPolicy::FirstItemsAmount, 1}}});
  EXPECT_TRUE(level.IsBonusLevel());
}

TEST(LevelModel, BlankLevelAndResize) {
  Level level(5, 5);
  EXPECT_EQ(level.NbMoves, 50);
  EXPECT_EQ(level.AvailableColors.size(), 6u);
  EXPECT_EQ(level.Cells(3, 0).Access, CellAccess::Entrance);
  EXPECT_EQ(level.Cells(3, 1).Access, CellAccess::None);
  EXPECT_EQ(level.Cells(3, 4).ToString(), "Cell 3_4");

  // Cell (4, 3) lies inside both the 5x5 and the 7x4 grid, at the bottom row of the new one. The
  // resize widens and shortens the grid at once.
  level.Cells(4, 3).StartItem = TileItem::Safe;
  const auto kept = level.Cells.Get(4, 3);
  level.Resize(7, 4);
  ASSERT_EQ(level.Width(), 7);
  ASSERT_EQ(level.Height(), 4);
  EXPECT_EQ(level.Cells.Get(4, 3), kept) << "old cells move over as they are";
  EXPECT_EQ(level.Cells(4, 3).StartItem, TileItem::Safe);
  // Columns 5 and 6 are new. They get the same defaults as a blank level: an entrance in row 0,
  // none below, and a Position matching their place.
  EXPECT_EQ(level.Cells(6, 0).Access, CellAccess::Entrance);
  EXPECT_EQ(level.Cells(6, 3).Access, CellAccess::None);
  EXPECT_EQ(level.Cells(5, 2).Position.x, 5);
  EXPECT_EQ(level.Cells(5, 2).Position.y, 2);
}

// Clearing one flag must leave the others: Exit and ReEntrance are set, Exit is cleared, and
// exactly ReEntrance remains.
TEST(LevelModel, CellAccessFlagsAndRandomPowerup) {
  Cell cell(1, 2);
  cell.SetAccessFlag(CellAccess::Exit, true);
  cell.SetAccessFlag(CellAccess::ReEntrance, true);
  cell.SetAccessFlag(CellAccess::Exit, false);
  EXPECT_EQ(cell.Access, CellAccess::ReEntrance);

  // Seeding first makes the 200 draws repeat from run to run. Both ends of the range, 7 and 10,
  // are allowed results.
  engine::Random::InitState(5);
  for (int i = 0; i < 200; i++) {
    const int v = static_cast<int>(Cell::GetRandomPowerup());
    EXPECT_GE(v, 7);
    EXPECT_LE(v, 10);
  }
}

namespace {

// A level whose used colours are Purple, Green and Pink, Pink in every place a colour can be.
Level PinkEverywhere() {
  Level level(2, 2);
  // Pink is left out of this list on purpose. It counts as used only through the cell, gate,
  // scheme, spawn rule and objective set below.
  level.AvailableColors = {TileItem::Purple, TileItem::Green};
  level.Cells(0, 1).StartItem = TileItem::Pink;
  level.Cells(1, 1).Blocker = Cell::GateBlocker{1, 1, TileColor::Pink, 5};
  level.Cells(1, 0).ColorScheme = std::vector<TileColor>{TileColor::Green, TileColor::Pink};
  level.SerializedEntrySetups.push_back({{{TileItem::Pink, Level::EntryItemsPolicy::FirstItemsAmount, 2}}});
  level.SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(8, TileItem::Pink));
  return level;
}

}  // namespace

TEST(LevelColorSwap, NearestUnlockedColourIsReplacedEverywhere) {
  Level level = PinkEverywhere();
  level.EnsureColorPresent(TileItem::Orange);  // distances: Purple 2, Green 2, Pink 1
  // The list is unchanged because Pink was never in it, and the new colour is not appended to it.
  EXPECT_EQ(level.AvailableColors, (std::vector<TileItem>{TileItem::Purple, TileItem::Green}));
  EXPECT_EQ(level.Cells(0, 1).StartItem, TileItem::Orange);
  EXPECT_EQ(level.Cells(1, 1).Blocker->objective, TileColor::Orange);
  // Just the Pink entry changes; Green beside it keeps its value and its position.
  EXPECT_EQ(*level.Cells(1, 0).ColorScheme, (std::vector<TileColor>{TileColor::Green, TileColor::Orange}));
  EXPECT_EQ(level.SerializedEntrySetups[0].Items[0].Item, TileItem::Orange);
  EXPECT_EQ(level.SerializedItemObjectives[0]->Item, TileItem::Orange);
}

TEST(LevelColorSwap, UsedLockedAndTiedColours) {
  {
    Level level = PinkEverywhere();
    // A colour that the level already uses needs no swap, so Pink stays where it was.
    level.EnsureColorPresent(TileItem::Green);  // already used
    EXPECT_EQ(level.Cells(0, 1).StartItem, TileItem::Pink);
    level.EnsureColorPresent(TileItem::RandomColor);  // not a colour
    EXPECT_EQ(level.AvailableColors, (std::vector<TileItem>{TileItem::Purple, TileItem::Green}));
  }
  {
    Level level(1, 1);
    level.AvailableColors = {TileItem::Blue, TileItem::Yellow};
    level.EnsureColorPresent(TileItem::Green);  // both at distance 1: the first met wins
    // Blue is replaced in its own slot, so the order of the list is kept.
    EXPECT_EQ(level.AvailableColors, (std::vector<TileItem>{TileItem::Green, TileItem::Yellow}));
  }
  {
    Level level = PinkEverywhere();
    // Red blockers spawned by an entrance keep Pink; Purple (met first at distance 2) goes instead.
    level.SerializedEntrySetups[0].Items.push_back({TileItem::BreakableBlocker2_Red, Level::EntryItemsPolicy::DropPercent, 5});
    // With Pink locked, Purple and Green are both at distance 2 from Orange, and Purple comes
    // first in the list.
    level.EnsureColorPresent(TileItem::Orange);
    EXPECT_EQ(level.Cells(0, 1).StartItem, TileItem::Pink);
    EXPECT_EQ(level.AvailableColors, (std::vector<TileItem>{TileItem::Orange, TileItem::Green}));
  }
}

// Grid rows grow downward and world y grows upward, so direction 1 is row -1 but world y +1.
// Diagonals such as 3 (1 + 2) have a world vector but no grid step. Opposite exchanges 1 with 4
// and 2 with 8, so 3 becomes 12 and 6 becomes 9. Combinations that are no direction, such as 5,
// and the value -1 give zero everywhere.
TEST(GridUtility, DirectionsOnTheGridAndInTheWorld) {
  using Grid::GridUtility;
  const struct {
    int dir;
    int gx, gy;
    float wx, wy;
    int opposite;
  } cases[] = {{0, 0, 0, 0, 0, 0},   {1, 0, -1, 0, 1, 4},  {2, 1, 0, 1, 0, 8},    {3, 0, 0, 1, 1, 12},
               {4, 0, 1, 0, -1, 1},  {5, 0, 0, 0, 0, 0},   {6, 0, 0, 1, -1, 9},   {7, 0, 0, 0, 0, 0},
               {8, -1, 0, -1, 0, 2}, {9, 0, 0, -1, 1, 6},  {10, 0, 0, 0, 0, 0},   {11, 0, 0, 0, 0, 0},
               {12, 0, 0, -1, -1, 3}, {13, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    const auto dir = static_cast<PipeType>(c.dir);
    const auto grid = GridUtility::ToVector2Int(dir);
    const auto world = GridUtility::ToVector3(dir);
    EXPECT_EQ(grid.x, c.gx) << c.dir;
    EXPECT_EQ(grid.y, c.gy) << c.dir;
    EXPECT_EQ(world.x, c.wx) << c.dir;
    EXPECT_EQ(world.y, c.wy) << c.dir;
    EXPECT_EQ(world.z, 0.f);
    EXPECT_EQ(static_cast<int>(GridUtility::Opposite(dir)), c.opposite) << c.dir;
  }
}
