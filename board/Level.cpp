/*
 * Builds a level's grid, converts it to and from the flat array of the document, and maps pieces
 * and surfaces to the objective they count for. After loading, OnAfterDeserialize moves the stored
 * cells into Cells, which the size queries and Resize work on; before saving, OnBeforeSerialize
 * fills the stored size and array again. Both directions must use the same column-by-column index,
 * or a saved level would come back with its cells in other places.
 */
#include "board/Level.h"

#include <stdexcept>

#include "board/LevelNames.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "gameplay/Objectives/ItemObjective.h"

namespace Grid {

using Cell = Level::Cell;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;

// ---- Cell ----

Cell::Cell(int x, int y) : Position(x, y) {}

void Cell::SetAccessFlag(CellAccess flag, bool active) {
  // The ~ of this enumeration keeps the three flag bits only: clearing Entrance from Entrance|Exit
  // is 3 & 6 = 2, so Exit stays.
  Access = active ? (Access | flag) : (Access & ~flag);
}

std::string Cell::ToString() const { return engine::Format("Cell {0}_{1}", Position.x, Position.y); }

TileItem Cell::GetRandomPowerup() {
  // The upper bound is exclusive: 7 and 11 give 7 to 10, so DiscoBallPU is never drawn.
  return static_cast<TileItem>(engine::Random::Range(static_cast<int>(TileItem::BombPU), static_cast<int>(TileItem::DiscoBallPU)));
}

// ---- CellGrid ----

Level::CellGrid::CellGrid(int width, int height) {
  // Both checks come before the resize, so a refused size allocates nothing. A side of 0 or of
  // exactly MAX_SIDE passes.
  if (width < 0 || height < 0) throw std::invalid_argument("Bad grid size");
  if (width > MAX_SIDE || height > MAX_SIDE)
    throw std::invalid_argument(
        engine::Format("A level of {0}x{1} is over the size limit of {2}x{2}", width, height, MAX_SIDE));
  _width = width;
  _height = height;
  _cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

const std::shared_ptr<Cell>& Level::CellGrid::Get(int x, int y) const {
  // Must precede the index: with height 4, (0, 5) would otherwise read slot 5, which belongs to
  // (1, 1).
  if (!Contains(x, y)) throw std::out_of_range("Cell outside the grid");
  return _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y)];
}

Cell& Level::CellGrid::operator()(int x, int y) const {
  // Get refuses positions outside the grid; the test below adds slots still null because Set has
  // not filled them.
  const auto& cell = Get(x, y);
  if (!cell) throw std::logic_error("Unset cell in the grid");
  return *cell;
}

void Level::CellGrid::Set(int x, int y, std::shared_ptr<Cell> cell) {
  if (!Contains(x, y)) throw std::out_of_range("Cell outside the grid");
  // With height 4, (2, 1) goes to slot 2 * 4 + 1 = 9. A null cell is accepted and leaves the slot
  // unset.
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
  // One coin is enough, on a cell or in an entrance's spawn rules, whatever that rule's Amount.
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
  // A longer array is accepted: the cells past count never enter the grid and are let go by the
  // clear below.
  if (static_cast<int64_t>(SerializationArray.size()) < count)
    throw std::runtime_error(engine::Format("SerializationArray holds {0} cells, the {1}x{2} grid needs {3}",
                                            SerializationArray.size(), SerializedWidth, SerializedHeight, count));
  for (int64_t i = 0; i < count; i++)
    if (!SerializationArray[static_cast<size_t>(i)])
      throw std::runtime_error(engine::Format("SerializationArray has a null cell at {0}", i));

  CellGrid cells(SerializedWidth, SerializedHeight);
  for (int x = 0; x < SerializedWidth; x++) {
    for (int y = 0; y < SerializedHeight; y++) {
      // Position is rebuilt from the index: with height 4, entry 9 becomes (2, 1).
      auto& cell = SerializationArray[static_cast<size_t>(SerializedHeight) * x + y];
      cell->Position = engine::Vector2Int(x, y);
      cells.Set(x, y, cell);
    }
  }
  // Replaced only once the new grid is complete, so a throw above leaves the former grid in place.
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
      // An empty scheme, and below it a gate without area, become none. The cell is shared with
      // the grid, so the live level changes too.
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
      // Cells keep their coordinates, so growth adds cells at the high x and y ends and shrinking
      // drops them there.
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
  // The tests rely on their ascending order: 14 gets past the first and gives BreakableBlocker1. A
  // value in no group, such as 19, 24 or 41, is its own objective.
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

std::string ToString(TileItem value) { return engine::NameOf(TILE_ITEM_NAMES, value); }
std::string ToString(Level::Cell::TileColor value) { return engine::NameOf(TILE_COLOR_NAMES, value); }
std::string ToString(SurfaceGPE value) { return engine::NameOf(SURFACE_NAMES, value); }
std::string ToString(LevelDifficulty value) { return engine::NameOf(DIFFICULTY_NAMES, value); }

}  // namespace Grid
