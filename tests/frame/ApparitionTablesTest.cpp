// The shipped tutorial content and its reader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/Resources.h"
#include "frame/ApparitionValues.h"
#include "frame/GameManager.h"
#include "scenes/ApparitionTables.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

// Gives null when the resource has no text, so callers assert on the pointer before they use the
// level.
std::unique_ptr<Grid::Level> ShippedLevel(const std::string& name) {
  std::optional<std::string> text = engine::Resources::LoadText("Levels/" + name);
  return text ? Grid::Level::FromJson(*text) : nullptr;
}

std::vector<std::string> LevelList() {
  std::vector<std::string> names;
  // at() throws on an entry with no DataPath, so a malformed list stops the calling test instead
  // of adding an empty name.
  for (const auto& entry : nlohmann::json::parse(*engine::Resources::LoadText("Data/LevelList")))
    names.push_back(entry.at("DataPath").get<std::string>());
  return names;
}

// Every kind the level can show: on its cells at the start or dropped in by its entrances.
bool Shows(const Grid::Level& level, TileItem item, SurfaceGPE surface) {
  for (int x = 0; x < level.Cells.GetLength(0); ++x) {
    for (int y = 0; y < level.Cells.GetLength(1); ++y) {
      const auto& cell = level.Cells.Get(x, y);
      // Cells may hold null, so a gap in the grid is skipped before its start values are read.
      if (!cell) continue;
      // Empty and None mean "not asked for". Without these guards a search for a surface alone,
      // with item Empty, would succeed on the first cell that starts without a piece.
      if (item != TileItem::Empty && cell->StartItem == item) return true;
      if (surface != SurfaceGPE::None && cell->StartSurface == surface) return true;
    }
  }
  // The serialized cells are searched as well as the grid, under the same guards; a match in
  // either is enough.
  for (const auto& cell : level.SerializationArray) {
    if (!cell) continue;
    if (item != TileItem::Empty && cell->StartItem == item) return true;
    if (surface != SurfaceGPE::None && cell->StartSurface == surface) return true;
  }
  // Entrance rules are compared by item alone, so a surface has to be found on a cell in one of
  // the two scans above.
  for (const auto& setup : level.SerializedEntrySetups) {
    for (const auto& rule : setup.Items) {
      if (item != TileItem::Empty && rule.Item == item) return true;
    }
  }
  return false;
}

TEST(ApparitionTablesTest, ShippedIntroductionsNameListedLevelsThatShowTheirElement) {
  GameManager game;
  ASSERT_NO_THROW(scenes::LoadApparitionValues(game));
  const ApparitionValues& values = *game.ApparitionValues();
  EXPECT_EQ(values.QuestEnableLevel, 5);
  EXPECT_EQ(values.BoostEnableLevel, 10);
  const std::vector<std::string> list = LevelList();
  // A set makes the membership test in the loop a simple lookup; the order of the list plays no
  // part here.
  const std::set<std::string> listed(list.begin(), list.end());

  std::set<std::string> seen;
  // An empty table would skip the loop and pass with nothing checked, so it stops the test here.
  ASSERT_FALSE(values._tutoGpeDatas.empty());
  for (const TutoGPEData& data : values._tutoGpeDatas) {
    SCOPED_TRACE(data.LevelOfApparition);
    EXPECT_TRUE(listed.count(data.LevelOfApparition));
    // Only the first introduction of a level is ever shown.
    EXPECT_TRUE(seen.insert(data.LevelOfApparition).second);
    EXPECT_FALSE(data.Caption.empty());
    // An introduction with neither an item nor a surface has nothing to find on a board. Shows
    // would return false for it, so it leaves the loop after its name and caption are checked.
    if (data.Item == TileItem::Empty && data.Surface == SurfaceGPE::None) continue;
    std::unique_ptr<Grid::Level> level = ShippedLevel(data.LevelOfApparition);
    // A null level ends the whole test here, because the next line dereferences it.
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(Shows(*level, data.Item, data.Surface));
  }
}

// The steps' cells are where the designed boards put the pieces they talk about.
TEST(ApparitionTablesTest, ShippedGameplayTutorialsFocusOnTheirLevelsPieces) {
  GameManager game;
  scenes::LoadApparitionValues(game);
  const TutoGameplay* first = nullptr;
  // The call hands the tutorial back through its last argument. The assertion keeps a pointer that
  // is still null from reaching the cases below.
  ASSERT_TRUE(game.ApparitionValues()->IsGameplayTutoApparitionLevel("Level_1_tuto", 0, first));
  const TutoGameplay* second = nullptr;
  ASSERT_TRUE(game.ApparitionValues()->IsGameplayTutoApparitionLevel("Level_2_tuto", 0, second));
  struct Case {
    const TutoGameplay* tutorial;
    TileItem pieces;
    size_t cells;
  };
  // Level_1_tuto must point at three purple pieces and Level_2_tuto at five green ones.
  for (const Case& c : {Case{first, TileItem::Purple, 3}, Case{second, TileItem::Green, 5}}) {
    SCOPED_TRACE(c.tutorial->LevelOfApparition);
    std::unique_ptr<Grid::Level> level = ShippedLevel(c.tutorial->LevelOfApparition);
    ASSERT_NE(level, nullptr);
    const TutoStep* step = nullptr;
    ASSERT_TRUE(c.tutorial->GetTutoStep(0, step));
    EXPECT_TRUE(step->ShowTutoHand);
    // The count is asserted before the loop, since an empty list of positions would otherwise pass
    // without one comparison.
    ASSERT_EQ(step->ConcernedCellsPositions.size(), c.cells);
    for (const engine::Vector2Int& p : step->ConcernedCellsPositions) {
      // The tutorial's position is used directly as a board coordinate, so moving a piece in the
      // level data without moving the step's cell fails here and prints the x,y pair.
      EXPECT_EQ(level->Cells(p).StartItem, c.pieces) << p.x << "," << p.y;
    }
    // Both tutorials need a second step; this call also overwrites step, which is not read again
    // in this pass.
    EXPECT_TRUE(c.tutorial->GetTutoStep(1, step));
  }
  // The firework step shows every firework, which way soever it fires.
  const TutoStep* tap = nullptr;
  ASSERT_TRUE(second->GetTutoStep(1, tap));
  EXPECT_EQ(tap->FocusItem, TileItem::FireworkHPU);
}

TEST(ApparitionTablesTest, BadTextIsRefusedWithItsPlace) {
  struct Case {
    std::string json, where;
  };
  // Each pair holds a bad text and a fragment its error message must contain. Places are counted
  // from zero: in the case with two steps the first is an empty object and the second has the
  // short cell, so the message names Steps[1].
  const std::vector<Case> cases = {
      {"[1, 2]", "must be an object"},
      {"{\"QuestEnableLevel\": 5,", "not valid JSON"},
      {R"({"QuestEnabledLevel": 5})", "unknown key \"QuestEnabledLevel\""},
      {R"({"BoostEnableLevel": "10"})", "BoostEnableLevel must be an integer"},
      {R"({"TutoGpeDatas": [{"Mode": "Masked"}]})", "TutoGpeDatas[0].Mode names nothing: Masked"},
      {R"({"TutoGpeDatas": [{"Item": 13}]})", "TutoGpeDatas[0].Item must be a name"},
      {R"({"TutoGameplayDatas": [{"Steps": [{}, {"ConcernedCellsPositions": [[1]]}]}]})",
       "TutoGameplayDatas[0].Steps[1].ConcernedCellsPositions holds a cell that is not [x, y]"},
      {R"({"TutoGameplayDatas": [{"Steps": [{"Caption": "a", "Hand": true}]}]})",
       "TutoGameplayDatas[0].Steps[0] has an unknown key \"Hand\""},
  };
  for (const Case& c : cases) {
    try {
      scenes::ParseApparitionValues(c.json);
      // Reached when the parser returns normally. An exception of a type other than
      // std::runtime_error is not caught below and fails the test too.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const std::runtime_error& e) {
      // A search for the fragment leaves the rest of the message free to change; on a mismatch the
      // full message is printed.
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
  // Left out, a value keeps its constructed default; a boost level may be named or none.
  auto values = scenes::ParseApparitionValues(R"({"HammerLevelName": "Level_10", "LaserLevelName": null})");
  EXPECT_EQ(values->HammerLevelName, "Level_10");
  EXPECT_FALSE(values->LaserLevelName);
  // The text above does not mention this key, so the 2 comes from the default.
  EXPECT_EQ(values->StartingPowerUpEnableLevel, 2);
  GameManager game;
  // A resource that cannot be found is reported with the same exception type as bad text, so a
  // caller can handle both in one place.
  EXPECT_THROW(scenes::LoadApparitionValues(game, "Data/NoSuchValues"), std::runtime_error);
}

}  // namespace
