#include "board/Level.h"

#include <array>
#include <stdexcept>

#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "script/interpreter/TypeBuilder.h"

namespace Grid {

using Cell = Level::Cell;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;

// ---- Cell ----

Cell::Cell(int x, int y) : Position(x, y) {}

void Cell::SetAccessFlag(CellAccess flag, bool active) {
  Access = active ? (Access | flag) : (Access & ~flag);
}

std::string Cell::ToString() const { return engine::Format("Cell {0}_{1}", Position.x, Position.y); }

TileItem Cell::GetRandomPowerup() {
  return static_cast<TileItem>(engine::Random::Range(static_cast<int>(TileItem::BombPU), static_cast<int>(TileItem::DiscoBallPU)));
}

// ---- CellGrid ----

Level::CellGrid::CellGrid(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bad grid size");
  _width = width;
  _height = height;
  _cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

const std::shared_ptr<Cell>& Level::CellGrid::Get(int x, int y) const {
  if (!Contains(x, y)) throw std::out_of_range("Cell outside the grid");
  return _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y)];
}

Cell& Level::CellGrid::operator()(int x, int y) const {
  const auto& cell = Get(x, y);
  if (!cell) throw std::logic_error("Unset cell in the grid");
  return *cell;
}

void Level::CellGrid::Set(int x, int y, std::shared_ptr<Cell> cell) {
  if (!Contains(x, y)) throw std::out_of_range("Cell outside the grid");
  _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y)] = std::move(cell);
}

// ---- Level ----

Level::Level() = default;

Level::Level(int width, int height) : Cells(width, height) {
  for (int x = 0; x < width; x++) {
    for (int y = 0; y < height; y++) {
      auto cell = std::make_shared<Cell>(x, y);
      if (y == 0) cell->Access = Cell::CellAccess::Entrance;
      Cells.Set(x, y, std::move(cell));
    }
  }
  NbMoves = 50;
  AvailableColors = {TileItem::Purple, TileItem::Green, TileItem::Yellow,
                     TileItem::Orange, TileItem::Pink,  TileItem::Blue};
}

bool Level::IsBonusLevel() const {
  for (int x = 0; x < Width(); x++)
    for (int y = 0; y < Height(); y++)
      if (Cells(x, y).StartItem == TileItem::Coin) return true;
  for (const auto& setup : SerializedEntrySetups)
    for (const auto& rule : setup.Items)
      if (rule.Item == TileItem::Coin) return true;
  return false;
}

void Level::OnAfterDeserialize() {
  if (SerializedWidth < 0 || SerializedHeight < 0)
    throw std::runtime_error(engine::Format("Bad level size {0}x{1}", SerializedWidth, SerializedHeight));
  // Checked before anything is allocated: the size comes from the document.
  const int64_t count = static_cast<int64_t>(SerializedWidth) * SerializedHeight;
  if (static_cast<int64_t>(SerializationArray.size()) < count)
    throw std::runtime_error(engine::Format("SerializationArray holds {0} cells, the {1}x{2} grid needs {3}",
                                            SerializationArray.size(), SerializedWidth, SerializedHeight, count));
  for (int64_t i = 0; i < count; i++)
    if (!SerializationArray[static_cast<size_t>(i)])
      throw std::runtime_error(engine::Format("SerializationArray has a null cell at {0}", i));

  CellGrid cells(SerializedWidth, SerializedHeight);
  for (int x = 0; x < SerializedWidth; x++) {
    for (int y = 0; y < SerializedHeight; y++) {
      auto& cell = SerializationArray[static_cast<size_t>(SerializedHeight) * x + y];
      cell->Position = engine::Vector2Int(x, y);
      cells.Set(x, y, cell);
    }
  }
  Cells = std::move(cells);
  SerializationArray.clear();
}

void Level::OnBeforeSerialize() {
  SerializedWidth = Width();
  SerializedHeight = Height();
  SerializationArray.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()), nullptr);
  for (int x = 0; x < Width(); x++) {
    for (int y = 0; y < Height(); y++) {
      auto cell = Cells.Get(x, y);
      if (cell->ColorScheme && cell->ColorScheme->empty()) cell->ColorScheme.reset();
      if (cell->Blocker && (cell->Blocker->width <= 0 || cell->Blocker->height <= 0)) cell->Blocker.reset();
      SerializationArray[static_cast<size_t>(Height()) * x + y] = std::move(cell);
    }
  }
}

void Level::Resize(int newW, int newH) {
  CellGrid cells(newW, newH);
  const int oldW = Width();
  const int oldH = Height();
  for (int y = 0; y < newH; y++) {
    for (int x = 0; x < newW; x++) {
      if (x < oldW && y < oldH) {
        cells.Set(x, y, Cells.Get(x, y));
      } else {
        auto cell = std::make_shared<Cell>(x, y);
        if (y == 0) cell->Access = Cell::CellAccess::Entrance;
        cells.Set(x, y, std::move(cell));
      }
    }
  }
  Cells = std::move(cells);
}

SurfaceGPE Level::GetObjectiveForSurface(SurfaceGPE surface) {
  return surface == SurfaceGPE::Under2 ? SurfaceGPE::Under1 : surface;
}

std::optional<TileItem> Level::GetObjectiveForItem(TileItem item) {
  const int v = static_cast<int>(item);
  if (v <= 12) return std::nullopt;
  if (v <= 15) return TileItem::BreakableBlocker1;
  if (v <= 18) return TileItem::MovableBreakable1;
  if (v >= 20 && v <= 23) return TileItem::BreakablePU1;
  if (v >= 26 && v <= 28) return TileItem::BreakableBlocker1_Red;
  if (v >= 29 && v <= 31) return TileItem::BreakableBlocker1_Green;
  if (v >= 32 && v <= 34) return TileItem::BreakableBlocker1_Blue;
  if (v == 42) return TileItem::Bush1;
  return item;
}

// ---- names ----

namespace {

constexpr std::array<const char*, 44> TILE_ITEM_NAMES = {
    "Empty",
    "RandomColor",
    "Purple",
    "Green",
    "Yellow",
    "Orange",
    "Pink",
    "Blue",
    "BombPU",
    "AutoGuidedPU",
    "FireworkHPU",
    "FireworkVPU",
    "DiscoBallPU",
    "UnbreakableBlocker",
    "BreakableBlocker1",
    "BreakableBlocker2",
    "BreakableBlocker3",
    "MovableBreakable1",
    "MovableBreakable2",
    "MovableBreakable3",
    "MovableFragile",
    "BreakablePU1",
    "BreakablePU2",
    "BreakablePU3",
    "BreakablePU4",
    "Breakable2x2MultiHit",
    "Coin",
    "BreakableBlocker1_Red",
    "BreakableBlocker2_Red",
    "BreakableBlocker3_Red",
    "BreakableBlocker1_Green",
    "BreakableBlocker2_Green",
    "BreakableBlocker3_Green",
    "BreakableBlocker1_Blue",
    "BreakableBlocker2_Blue",
    "BreakableBlocker3_Blue",
    "Breakable2x2MultiColor",
    "Moveable_Soap",
    "Toaster",
    "GolfBall",
    "Safe",
    "Television",
    "Bush1",
    "Bush2",
};

constexpr std::array<const char*, 6> TILE_COLOR_NAMES = {"Purple", "Green", "Yellow", "Orange", "Pink", "Blue"};
constexpr std::array<const char*, 6> SURFACE_NAMES = {"None", "Under1", "Under2", "Above", "AboveIce", "Under_Grow"};
constexpr std::array<const char*, 4> DIFFICULTY_NAMES = {"Easy", "Medium", "Hard", "ExtraHard"};

template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < N) return names[static_cast<size_t>(index)];
  return std::to_string(value);
}

}  // namespace

std::string ToString(TileItem value) {
  const int v = static_cast<int>(value);
  return NameOf(TILE_ITEM_NAMES, v + 1, v);
}
std::string ToString(Level::Cell::TileColor value) {
  const int v = static_cast<int>(value);
  return NameOf(TILE_COLOR_NAMES, v - 1, v);
}
std::string ToString(SurfaceGPE value) {
  const int v = static_cast<int>(value);
  return NameOf(SURFACE_NAMES, v, v);
}
std::string ToString(LevelDifficulty value) {
  const int v = static_cast<int>(value);
  return NameOf(DIFFICULTY_NAMES, v, v);
}

}  // namespace Grid

ZIBSCRIPT_REGISTER(Level) {
  using Grid::Level;
  using Cell = Level::Cell;
  using Item = Cell::TileItem;
  ZibScript::TypeBuilder<Cell::CellType>("Grid.Level.Cell.CellType")
      .EnumMember("Inside", Cell::CellType::Inside)
      .EnumMember("Outside", Cell::CellType::Outside);
  ZibScript::TypeBuilder<Cell::PipeType>("Grid.Level.Cell.PipeType")
      .EnumMember("None", Cell::PipeType::None)
      .EnumMember("Up", Cell::PipeType::Up)
      .EnumMember("Right", Cell::PipeType::Right)
      .EnumMember("Down", Cell::PipeType::Down)
      .EnumMember("Left", Cell::PipeType::Left);
  ZibScript::TypeBuilder<Cell::CellAccess>("Grid.Level.Cell.CellAccess")
      .EnumMember("None", Cell::CellAccess::None)
      .EnumMember("Entrance", Cell::CellAccess::Entrance)
      .EnumMember("Exit", Cell::CellAccess::Exit)
      .EnumMember("ReEntrance", Cell::CellAccess::ReEntrance);
  ZibScript::TypeBuilder<Item>("Grid.Level.Cell.TileItem")
      .EnumMember("Empty", Item::Empty)
      .EnumMember("RandomColor", Item::RandomColor)
      .EnumMember("Purple", Item::Purple)
      .EnumMember("Green", Item::Green)
      .EnumMember("Yellow", Item::Yellow)
      .EnumMember("Orange", Item::Orange)
      .EnumMember("Pink", Item::Pink)
      .EnumMember("Blue", Item::Blue)
      .EnumMember("BombPU", Item::BombPU)
      .EnumMember("AutoGuidedPU", Item::AutoGuidedPU)
      .EnumMember("FireworkHPU", Item::FireworkHPU)
      .EnumMember("FireworkVPU", Item::FireworkVPU)
      .EnumMember("DiscoBallPU", Item::DiscoBallPU)
      .EnumMember("UnbreakableBlocker", Item::UnbreakableBlocker)
      .EnumMember("BreakableBlocker1", Item::BreakableBlocker1)
      .EnumMember("BreakableBlocker2", Item::BreakableBlocker2)
      .EnumMember("BreakableBlocker3", Item::BreakableBlocker3)
      .EnumMember("MovableBreakable1", Item::MovableBreakable1)
      .EnumMember("MovableBreakable2", Item::MovableBreakable2)
      .EnumMember("MovableBreakable3", Item::MovableBreakable3)
      .EnumMember("MovableFragile", Item::MovableFragile)
      .EnumMember("BreakablePU1", Item::BreakablePU1)
      .EnumMember("BreakablePU2", Item::BreakablePU2)
      .EnumMember("BreakablePU3", Item::BreakablePU3)
      .EnumMember("BreakablePU4", Item::BreakablePU4)
      .EnumMember("Breakable2x2MultiHit", Item::Breakable2x2MultiHit)
      .EnumMember("Coin", Item::Coin)
      .EnumMember("BreakableBlocker1_Red", Item::BreakableBlocker1_Red)
      .EnumMember("BreakableBlocker2_Red", Item::BreakableBlocker2_Red)
      .EnumMember("BreakableBlocker3_Red", Item::BreakableBlocker3_Red)
      .EnumMember("BreakableBlocker1_Green", Item::BreakableBlocker1_Green)
      .EnumMember("BreakableBlocker2_Green", Item::BreakableBlocker2_Green)
      .EnumMember("BreakableBlocker3_Green", Item::BreakableBlocker3_Green)
      .EnumMember("BreakableBlocker1_Blue", Item::BreakableBlocker1_Blue)
      .EnumMember("BreakableBlocker2_Blue", Item::BreakableBlocker2_Blue)
      .EnumMember("BreakableBlocker3_Blue", Item::BreakableBlocker3_Blue)
      .EnumMember("Breakable2x2MultiColor", Item::Breakable2x2MultiColor)
      .EnumMember("Moveable_Soap", Item::Moveable_Soap)
      .EnumMember("Toaster", Item::Toaster)
      .EnumMember("GolfBall", Item::GolfBall)
      .EnumMember("Safe", Item::Safe)
      .EnumMember("Television", Item::Television)
      .EnumMember("Bush1", Item::Bush1)
      .EnumMember("Bush2", Item::Bush2);
  ZibScript::TypeBuilder<Cell::TileColor>("Grid.Level.Cell.TileColor")
      .EnumMember("Purple", Cell::TileColor::Purple)
      .EnumMember("Green", Cell::TileColor::Green)
      .EnumMember("Yellow", Cell::TileColor::Yellow)
      .EnumMember("Orange", Cell::TileColor::Orange)
      .EnumMember("Pink", Cell::TileColor::Pink)
      .EnumMember("Blue", Cell::TileColor::Blue);
  ZibScript::TypeBuilder<Cell::SurfaceGPE>("Grid.Level.Cell.SurfaceGPE")
      .EnumMember("None", Cell::SurfaceGPE::None)
      .EnumMember("Under1", Cell::SurfaceGPE::Under1)
      .EnumMember("Under2", Cell::SurfaceGPE::Under2)
      .EnumMember("Above", Cell::SurfaceGPE::Above)
      .EnumMember("AboveIce", Cell::SurfaceGPE::AboveIce)
      .EnumMember("Under_Grow", Cell::SurfaceGPE::Under_Grow);
  ZibScript::TypeBuilder<Cell::GateBlocker>("Grid.Level.Cell.GateBlocker")
      .Field("width", &Cell::GateBlocker::width)
      .Field("height", &Cell::GateBlocker::height)
      .Field("objective", &Cell::GateBlocker::objective)
      .Field("amount", &Cell::GateBlocker::amount)
      .Constructor<>();
  ZibScript::TypeBuilder<Cell::TileColorDefinition>("Grid.Level.Cell.TileColorDefinition")
      .Field("Color", &Cell::TileColorDefinition::Color)
      .Field("Value", &Cell::TileColorDefinition::Value)
      .Field("GarageFrame", &Cell::TileColorDefinition::GarageFrame)
      .Field("Pimbo", &Cell::TileColorDefinition::Pimbo)
      .Field("Breakable2x2MultiColorItemColor", &Cell::TileColorDefinition::Breakable2x2MultiColorItemColor)
      .Constructor<>();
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
  ZibScript::TypeBuilder<Level>("Grid.Level")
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
