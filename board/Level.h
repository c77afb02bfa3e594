#pragma once
// The data of one level as read from its JSON document, and what the level computes from it:
// its objectives, whether it is a bonus level, resizing for the editor, the quest colour swap.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/LevelDifficulty.h"
#include "engine/Math.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Objectives {
class ObjectiveBase;
class ItemObjective;
}  // namespace Objectives

namespace Grid {

class Level {
 public:
  struct Cell {
    enum class CellType : int { Inside = 0, Outside = 1 };

    // Flags; the diagonals are sums (3 up-right, 6 down-right, 9 up-left, 12 down-left).
    enum class PipeType : int { None = 0, Up = 1, Right = 2, Down = 4, Left = 8 };

    // Flags.
    enum class CellAccess : int { None = 0, Entrance = 1, Exit = 2, ReEntrance = 4 };

    enum class TileItem : int {
      Empty = -1,
      RandomColor = 0,
      Purple = 1,
      Green = 2,
      Yellow = 3,
      Orange = 4,
      Pink = 5,
      Blue = 6,
      BombPU = 7,
      AutoGuidedPU = 8,
      FireworkHPU = 9,
      FireworkVPU = 10,
      DiscoBallPU = 11,
      UnbreakableBlocker = 12,
      BreakableBlocker1 = 13,
      BreakableBlocker2 = 14,
      BreakableBlocker3 = 15,
      MovableBreakable1 = 16,
      MovableBreakable2 = 17,
      MovableBreakable3 = 18,
      MovableFragile = 19,
      BreakablePU1 = 20,
      BreakablePU2 = 21,
      BreakablePU3 = 22,
      BreakablePU4 = 23,
      Breakable2x2MultiHit = 24,
      Coin = 25,
      BreakableBlocker1_Red = 26,
      BreakableBlocker2_Red = 27,
      BreakableBlocker3_Red = 28,
      BreakableBlocker1_Green = 29,
      BreakableBlocker2_Green = 30,
      BreakableBlocker3_Green = 31,
      BreakableBlocker1_Blue = 32,
      BreakableBlocker2_Blue = 33,
      BreakableBlocker3_Blue = 34,
      Breakable2x2MultiColor = 35,
      Moveable_Soap = 36,
      Toaster = 37,
      GolfBall = 38,
      Safe = 39,
      Television = 40,
      Bush1 = 41,
      Bush2 = 42,
    };
    static constexpr int TILE_ITEM_MIN = -1;
    static constexpr int TILE_ITEM_MAX = 42;

    // The same numbers as the colour kinds of TileItem; there is no 0.
    enum class TileColor : int { Purple = 1, Green = 2, Yellow = 3, Orange = 4, Pink = 5, Blue = 6 };

    enum class SurfaceGPE : int { None = 0, Under1 = 1, Under2 = 2, Above = 3, AboveIce = 4, Under_Grow = 5 };

    // A gate anchored at its top-left cell.
    struct GateBlocker {
      int width = 0;
      int height = 0;
      TileColor objective = TileColor::Blue;
      int amount = 10;
    };

    // One entry of the colour table that GameManager holds.
    struct TileColorDefinition {
      TileColor Color = TileColor::Purple;
      engine::Color Value;
      std::shared_ptr<engine::Texture> GarageFrame;
      std::shared_ptr<engine::Sprite> Pimbo;
      std::shared_ptr<engine::Sprite> Breakable2x2MultiColorItemColor;
    };

    engine::Vector2Int Position{0, 0};  // never stored; follows from the cell's index
    CellType Type = CellType::Inside;
    PipeType Pipe = PipeType::None;
    CellAccess Access = CellAccess::None;
    TileItem StartItem = TileItem::RandomColor;
    std::optional<std::vector<TileColor>> ColorScheme;
    SurfaceGPE StartSurface = SurfaceGPE::None;
    std::optional<GateBlocker> Blocker;

    Cell() = default;
    Cell(int x, int y);

    void SetAccessFlag(CellAccess flag, bool active);
    // "Cell x_y".
    std::string ToString() const;
    // One of BombPU, AutoGuidedPU, FireworkHPU, FireworkVPU, from the engine's generator.
    static TileItem GetRandomPowerup();
  };

  enum class EntryItemsPolicy : int { FirstItemsAmount = 0, DropPercent = 1 };

  // One spawn rule of an entrance.
  struct EntryItems {
    Cell::TileItem Item = Cell::TileItem::RandomColor;
    EntryItemsPolicy Policy = EntryItemsPolicy::FirstItemsAmount;
    int Amount = 0;
  };

  // The spawn setup of one entrance.
  struct EntrySetup {
    std::vector<EntryItems> Items;
  };

  // The grid of cells, indexed [x, y] with x the column; cells are shared objects so that the
  // stored array, the grid and resizing all move the same cells around.
  class CellGrid {
   public:
    CellGrid() = default;
    // Every slot starts without a cell.
    CellGrid(int width, int height);

    int GetLength(int dimension) const { return dimension == 0 ? _width : _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    bool Empty() const { return _width == 0 || _height == 0; }

    // Throws on a position outside the grid or an unset slot.
    Cell& operator()(int x, int y) const;
    Cell& operator()(engine::Vector2Int p) const { return (*this)(p.x, p.y); }
    const std::shared_ptr<Cell>& Get(int x, int y) const;
    void Set(int x, int y, std::shared_ptr<Cell> cell);

   private:
    int _width = 0;
    int _height = 0;
    std::vector<std::shared_ptr<Cell>> _cells;  // column-major, like the documents
  };

  using TileItem = Cell::TileItem;
  using SurfaceGPE = Cell::SurfaceGPE;
  using ObjectiveList = std::vector<std::shared_ptr<Objectives::ObjectiveBase>>;
  using ItemObjectiveList = std::vector<std::shared_ptr<Objectives::ItemObjective>>;

  // Far above any real level: a grid's memory grows with its area.
  static constexpr int MAX_SIDE = 100;

  int NbMoves = 20;
  bool TutoHand = false;
  bool SuperHints = false;
  LevelDifficulty Difficulty = LevelDifficulty::Easy;
  CellGrid Cells;
  std::vector<TileItem> AvailableColors;
  int SerializedWidth = 0;
  int SerializedHeight = 0;
  std::vector<std::shared_ptr<Cell>> SerializationArray;
  ItemObjectiveList SerializedItemObjectives;
  std::vector<EntrySetup> SerializedEntrySetups;

  // What the serializer starts from: 20 moves, empty lists, no grid, no colours.
  Level();
  // A blank level for the editor: every cell of row 0 an entrance, 50 moves, the six colours.
  Level(int width, int height);
  // Copying would share the cells between two levels; move instead.
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;
  Level(Level&&) = default;
  Level& operator=(Level&&) = default;

  int Width() const { return Cells.GetLength(0); }
  int Height() const { return Cells.GetLength(1); }
  bool IsBonusLevel() const;

  // Builds the grid from the stored array; throws std::runtime_error when the array does not fit
  // the stored size.
  void OnAfterDeserialize();
  // Fills the stored size and array from the grid.
  void OnBeforeSerialize();

  void Resize(int newW, int newH);
  ObjectiveList ComputeObjectives(bool strict = false);
  ItemObjectiveList ComputeItemObjectives(bool strict = false) const;
  void EnsureColorPresent(TileItem questColor);

  static SurfaceGPE GetObjectiveForSurface(SurfaceGPE surface);
  static std::optional<TileItem> GetObjectiveForItem(TileItem item);

  // Reads a level document. A bad one logs "Failed parsing json : " with the reason and gives none.
  static std::unique_ptr<Level> FromJson(std::string_view json);
};

// Flag arithmetic for the two flag enumerations.
constexpr Level::Cell::PipeType operator|(Level::Cell::PipeType a, Level::Cell::PipeType b) {
  return static_cast<Level::Cell::PipeType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Level::Cell::PipeType operator&(Level::Cell::PipeType a, Level::Cell::PipeType b) {
  return static_cast<Level::Cell::PipeType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Level::Cell::PipeType operator~(Level::Cell::PipeType a) {
  return static_cast<Level::Cell::PipeType>(~static_cast<int>(a) & 15);
}
constexpr Level::Cell::CellAccess operator|(Level::Cell::CellAccess a, Level::Cell::CellAccess b) {
  return static_cast<Level::Cell::CellAccess>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Level::Cell::CellAccess operator&(Level::Cell::CellAccess a, Level::Cell::CellAccess b) {
  return static_cast<Level::Cell::CellAccess>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Level::Cell::CellAccess operator~(Level::Cell::CellAccess a) {
  return static_cast<Level::Cell::CellAccess>(~static_cast<int>(a) & 7);
}
constexpr bool HasFlag(Level::Cell::PipeType value, Level::Cell::PipeType flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}
constexpr bool HasFlag(Level::Cell::CellAccess value, Level::Cell::CellAccess flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// The names of the enumeration values as the game shows and logs them ("BreakableBlocker1");
// a value without a name gives its number.
std::string ToString(Level::Cell::TileItem value);
std::string ToString(Level::Cell::TileColor value);
std::string ToString(Level::Cell::SurfaceGPE value);
std::string ToString(LevelDifficulty value);

// The level document form: nlohmann::json's get<Level>() and dumps, and JsonUtils::FromJson<Level>.
// Reading throws std::runtime_error naming the bad key.
void from_json(const nlohmann::json& json, Level& level);
void to_json(nlohmann::json& json, const Level& level);
void ReadJson(const nlohmann::ordered_json& json, Level& level);

}  // namespace Grid
