/*
 * Holds the enum name tables, the text conversion and the script registry to one spelling per
 * piece kind, and checks how values and names outside the tables are reported.
 */
#include "board/LevelNames.h"

#include <gtest/gtest.h>

#include "script/interpreter/Registry.h"

using Grid::Level;
using TileItem = Level::Cell::TileItem;

// Every piece kind has its one name, and the text form and the scripts read that same name.
TEST(LevelNamesTest, EveryPieceKindIsNamedOnceAndScriptsSeeTheSameNames) {
  const ZibScript::Type* scriptType = ZibScript::Registry::Instance().FindType("Grid.Level.Cell.TileItem");
  ASSERT_NE(scriptType, nullptr);
  for (int v = Level::Cell::TILE_ITEM_MIN; v <= Level::Cell::TILE_ITEM_MAX; ++v) {
    const auto item = static_cast<TileItem>(v);
    const std::string name = Grid::ToString(item);
    // A value without a table entry prints as its number, so text equal to the number means the
    // name is missing.
    EXPECT_NE(name, std::to_string(v)) << "no name for piece kind " << v;
    EXPECT_EQ(engine::ValueOf(Grid::TILE_ITEM_NAMES, name), item);
    EXPECT_EQ(scriptType->EnumName(v), name);
  }
  // The loop found each value by its name, so an equal count leaves no room for a duplicate or
  // stray entry.
  EXPECT_EQ(std::size(Grid::TILE_ITEM_NAMES), static_cast<size_t>(Level::Cell::TILE_ITEM_MAX - Level::Cell::TILE_ITEM_MIN + 1));
}

TEST(LevelNamesTest, UnknownValuesAndNamesAreToldApart) {
  EXPECT_EQ(Grid::ToString(static_cast<TileItem>(99)), "99");
  EXPECT_EQ(Grid::ToString(Level::Cell::SurfaceGPE::Under_Grow), "Under_Grow");
  EXPECT_EQ(Grid::ToString(Grid::LevelDifficulty::ExtraHard), "ExtraHard");
  // The trailing space must make the lookup fail: names match exactly, without trimming.
  EXPECT_FALSE(engine::ValueOf(Grid::TILE_ITEM_NAMES, "Purple ").has_value());
  EXPECT_EQ(engine::ValueOf(Grid::TILE_COLOR_NAMES, "Blue"), Level::Cell::TileColor::Blue);
}
