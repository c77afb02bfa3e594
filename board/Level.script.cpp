// Level as scripts see it.
#include "board/Level.h"

#include "board/LevelNames.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "script/interpreter/TypeBuilder.h"

// Each type is bound under its full nested name, from the enumerations and small records up to
// Level, whose fields use them.
ZIBSCRIPT_REGISTER(Level) {
  using Grid::Level;
  using Cell = Level::Cell;
  using Item = Cell::TileItem;
  ZibScript::TypeBuilder<Cell::CellType>("Grid.Level.Cell.CellType")
      .EnumMember("Inside", Cell::CellType::Inside)
      .EnumMember("Outside", Cell::CellType::Outside);
  // Only the single directions get a name. A diagonal is a sum without a member of its own, such
  // as Up and Right giving 3.
  ZibScript::TypeBuilder<Cell::PipeType>("Grid.Level.Cell.PipeType")
      .EnumMember("None", Cell::PipeType::None)
      .EnumMember("Up", Cell::PipeType::Up)
      .EnumMember("Right", Cell::PipeType::Right)
      .EnumMember("Down", Cell::PipeType::Down)
      .EnumMember("Left", Cell::PipeType::Left);
  // These are flags too, so a cell's Access may hold a value with no name here, such as 3 for
  // Entrance with Exit.
  ZibScript::TypeBuilder<Cell::CellAccess>("Grid.Level.Cell.CellAccess")
      .EnumMember("None", Cell::CellAccess::None)
      .EnumMember("Entrance", Cell::CellAccess::Entrance)
      .EnumMember("Exit", Cell::CellAccess::Exit)
      .EnumMember("ReEntrance", Cell::CellAccess::ReEntrance);
  // This and the next two enumerations take their members from the tables that the ToString
  // functions in Level.cpp read, so a renamed value changes in scripts and in logged text
  // together.
  ZibScript::TypeBuilder<Item>("Grid.Level.Cell.TileItem").EnumMembers(Grid::TILE_ITEM_NAMES);
  ZibScript::TypeBuilder<Cell::TileColor>("Grid.Level.Cell.TileColor").EnumMembers(Grid::TILE_COLOR_NAMES);
  ZibScript::TypeBuilder<Cell::SurfaceGPE>("Grid.Level.Cell.SurfaceGPE").EnumMembers(Grid::SURFACE_NAMES);
  // A new gate is 0 by 0, and OnBeforeSerialize drops a gate whose width or height is not above 0,
  // so a script has to set both for the gate to be kept.
  ZibScript::TypeBuilder<Cell::GateBlocker>("Grid.Level.Cell.GateBlocker")
      .Field("width", &Cell::GateBlocker::width)
      .Field("height", &Cell::GateBlocker::height)
      .Field("objective", &Cell::GateBlocker::objective)
      .Field("amount", &Cell::GateBlocker::amount)
      .Constructor<>();
  // The three images are shared pointers that start null; a definition built by a script has none
  // until it sets them.
  ZibScript::TypeBuilder<Cell::TileColorDefinition>("Grid.Level.Cell.TileColorDefinition")
      .Field("Color", &Cell::TileColorDefinition::Color)
      .Field("Value", &Cell::TileColorDefinition::Value)
      .Field("GarageFrame", &Cell::TileColorDefinition::GarageFrame)
      .Field("Pimbo", &Cell::TileColorDefinition::Pimbo)
      .Field("Breakable2x2MultiColorItemColor", &Cell::TileColorDefinition::Breakable2x2MultiColorItemColor)
      .Constructor<>();
  // The constructor without arguments leaves Position at (0, 0), the other sets it. Writing
  // Position does not move a cell in a grid: its slot decides, and OnAfterDeserialize overwrites
  // the field from the index. SetAccessFlag changes one flag and keeps the others, while assigning
  // Access replaces them all.
  ZibScript::TypeBuilder<Cell>("Grid.Level.Cell")
      .Constant("TILE_ITEM_MIN", Cell::TILE_ITEM_MIN)
      .Constant("TILE_ITEM_MAX", Cell::TILE_ITEM_MAX)
      .Field("Position", &Cell::Position)
      .Field("Type", &Cell::Type)
      .Field("Pipe", &Cell::Pipe)
      .Field("Access", &Cell::Access)
      .Field("StartItem", &Cell::StartItem)
      .Field("ColorScheme", &Cell::ColorScheme)
      .Field("StartSurface", &Cell::StartSurface)
      .Field("Blocker", &Cell::Blocker)
      .Method("SetAccessFlag", &Cell::SetAccessFlag)
      .Method("ToString", &Cell::ToString)
      .Method("GetRandomPowerup", &Cell::GetRandomPowerup)
      .Constructor<>()
      .Constructor<int, int>()
      .ToString(&Cell::ToString);
  ZibScript::TypeBuilder<Level::EntryItemsPolicy>("Grid.Level.EntryItemsPolicy")
      .EnumMember("FirstItemsAmount", Level::EntryItemsPolicy::FirstItemsAmount)
      .EnumMember("DropPercent", Level::EntryItemsPolicy::DropPercent);
  // A new rule is for RandomColor with an Amount of 0. IsBonusLevel looks at Item alone, so a Coin
  // rule makes a bonus level even with that 0.
  ZibScript::TypeBuilder<Level::EntryItems>("Grid.Level.EntryItems")
      .Field("Item", &Level::EntryItems::Item)
      .Field("Policy", &Level::EntryItems::Policy)
      .Field("Amount", &Level::EntryItems::Amount)
      .Constructor<>();
  ZibScript::TypeBuilder<Level::EntrySetup>("Grid.Level.EntrySetup")
      .Field("Items", &Level::EntrySetup::Items)
      .Constructor<>();
  // The grid's cells are shared objects, so its indexer hands out the shared cell: a script
  // holding one keeps it alive through a resize.
  ZibScript::TypeBuilder<Level::CellGrid>("Grid.Level.CellGrid")
      .Method("GetLength", &Level::CellGrid::GetLength)
      .Method("Contains", &Level::CellGrid::Contains)
      .Method("Empty", &Level::CellGrid::Empty)
      .Method("Get", &Level::CellGrid::Get)
      .Method("Set", &Level::CellGrid::Set)
      .Indexer(&Level::CellGrid::Get, &Level::CellGrid::Set)
      .Constructor<>()
      .Constructor<int, int>();
  // Width and Height are read from Cells, while SerializedWidth, SerializedHeight and
  // SerializationArray hold the stored form: they do not follow a Resize until OnBeforeSerialize
  // runs, and the array is empty after OnAfterDeserialize. The defaults for strict are repeated
  // here because a member function pointer does not carry default arguments. FromJson turns the
  // unique pointer into a shared one, so a document that fails to parse gives a null level. The
  // constructor without arguments makes a level with no grid and 20 moves; the one with two sizes
  // fills the grid and gives 50.
  ZibScript::TypeBuilder<Level>("Grid.Level")
      .Constant("MAX_SIDE", Level::MAX_SIDE)
      .Field("NbMoves", &Level::NbMoves)
      .Field("TutoHand", &Level::TutoHand)
      .Field("SuperHints", &Level::SuperHints)
      .Field("Difficulty", &Level::Difficulty)
      .Field("Cells", &Level::Cells)
      .Field("AvailableColors", &Level::AvailableColors)
      .Field("SerializedWidth", &Level::SerializedWidth)
      .Field("SerializedHeight", &Level::SerializedHeight)
      .Field("SerializationArray", &Level::SerializationArray)
      .Field("SerializedItemObjectives", &Level::SerializedItemObjectives)
      .Field("SerializedEntrySetups", &Level::SerializedEntrySetups)
      .Property("Width", &Level::Width)
      .Property("Height", &Level::Height)
      .Property("IsBonusLevel", &Level::IsBonusLevel)
      .Method("OnAfterDeserialize", &Level::OnAfterDeserialize)
      .Method("OnBeforeSerialize", &Level::OnBeforeSerialize)
      .Method("Resize", &Level::Resize)
      .Method("ComputeObjectives", &Level::ComputeObjectives, ZibScript::Defaults(false))
      .Method("ComputeItemObjectives", &Level::ComputeItemObjectives, ZibScript::Defaults(false))
      .Method("EnsureColorPresent", &Level::EnsureColorPresent)
      .Method("GetObjectiveForSurface", &Level::GetObjectiveForSurface)
      .Method("GetObjectiveForItem", &Level::GetObjectiveForItem)
      // Scripts hold levels in shared ownership, and texts are std::string on their side.
      .Method("FromJson", +[](const std::string& json) { return std::shared_ptr<Level>(Level::FromJson(json)); })
      .Constructor<>()
      .Constructor<int, int>();
}
