// The level document: one JSON object, enums as integers, cells column-major, unknown keys ignored.
// Documents can come from a download, so every value is checked for type and range before use and a
// bad one fails with a message that names the key.

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/Level.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "gameplay/Objectives/ItemObjective.h"

namespace Grid {

using json = nlohmann::json;
using Cell = Level::Cell;
using TileItem = Level::Cell::TileItem;

namespace {

// Throws instead of returning an error, so a reader stops at the first bad value. FromJson turns
// the exception into a log line and a null result; a direct caller of from_json or ReadJson
// receives it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(engine::Format("\"{0}\" {1}", where, what));
}

// Values the game plays as written but that no level designer means: said, not refused.
void Odd(const std::string& where, const std::string& what) {
  engine::Log::Warning(engine::Format("JSON> level \"{0}\" {1}", where, what));
}

// The readers are templates on the JSON type so that the same checks serve both json and
// ordered_json. A whole number written as a float is accepted: 12.0 reads as 12, while 12.5, "12"
// and true fail.
template <class J>
int ReadInt(const J& value, const std::string& where) {
  if (value.is_number_integer()) {
    // The library counts unsigned values as integers too, so they are separated first. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the signed range check.
    if (value.is_number_unsigned()) {
      const auto u = value.template get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) Fail(where, "is out of range");
      return static_cast<int>(u);
    }
    const auto i = value.template get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Fail(where, "is out of range");
    return static_cast<int>(i);
  }
  if (value.is_number_float()) {
    // The bounds are tested before the cast, since converting a double outside the range of int is
    // undefined. NaN fails the floor comparison and infinity fails a bound. A float such as 3e9
    // therefore ends in the "must be an integer" message, not the "out of range" one.
    const double d = value.template get<double>();
    if (std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
  }
  Fail(where, "must be an integer");
}

// Both bounds are inclusive and the values between them must have no gaps, because the cast itself
// checks nothing. With 0 and 3, a Difficulty of 4 fails with "has no value 4".
template <class E, class J>
E ReadEnum(const J& value, const std::string& where, int min, int max) {
  const int v = ReadInt(value, where);
  if (v < min || v > max) Fail(where, engine::Format("has no value {0}", v));
  return static_cast<E>(v);
}

// The bounds come from Cell, so they follow its constants. The other enums are read with literal
// bounds at the call, and a new enumerator there is refused until its literal is raised.
template <class J>
TileItem ReadTileItem(const J& value, const std::string& where) {
  return ReadEnum<TileItem>(value, where, Cell::TILE_ITEM_MIN, Cell::TILE_ITEM_MAX);
}

// The six colours are numbered from 1, so 0 is refused and cannot stand for "no colour"; leave the
// key out or null instead.
template <class J>
Cell::TileColor ReadTileColor(const J& value, const std::string& where) {
  return ReadEnum<Cell::TileColor>(value, where, 1, 6);
}

// The numbers 0 and 1 are not taken as booleans.
template <class J>
bool ReadBool(const J& value, const std::string& where) {
  if (!value.is_boolean()) Fail(where, "must be true or false");
  return value.template get<bool>();
}

// The value of a key, or nullptr when absent. A null value reads as absent for the keys whose
// absence has a meaning (a list left null would otherwise be "no list" and fail later).
template <class J>
const J* Find(const J& object, const char* key) {
  // The result points into the document itself, so it is valid only while the document lives
  // unchanged.
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

// Returns its argument so that the check can stand inside a larger condition, as the one on
// AvailableColors does.
template <class J>
const J& RequireArray(const J& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "must be an array");
  return value;
}

template <class J>
const J& RequireObject(const J& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "must be an object");
  return value;
}

// A key left out keeps the default of GateBlocker. Zero and negative sizes are let through here,
// because ReadLevel removes such gates once the grid can be walked.
template <class J>
Cell::GateBlocker ReadGate(const J& object, const std::string& where) {
  RequireObject(object, where);
  Cell::GateBlocker gate;
  if (auto* v = Find(object, "width")) gate.width = ReadInt(*v, where + ".width");
  if (auto* v = Find(object, "height")) gate.height = ReadInt(*v, where + ".height");
  if (auto* v = Find(object, "objective")) gate.objective = ReadTileColor(*v, where + ".objective");
  if (auto* v = Find(object, "amount")) gate.amount = ReadInt(*v, where + ".amount");
  return gate;
}

// The keys are all optional, and an absent one keeps the default of a new Cell. The where text
// grows with each step down, so a message can read "SerializationArray[20].Blocker.width".
template <class J>
std::shared_ptr<Cell> ReadCell(const J& object, const std::string& where) {
  if (object.is_null()) return nullptr;  // reported with its index by the after-reading step
  RequireObject(object, where);
  auto cell = std::make_shared<Cell>();
  if (auto* v = Find(object, "Type")) cell->Type = ReadEnum<Cell::CellType>(*v, where + ".Type", 0, 1);
  if (auto* v = Find(object, "Pipe")) cell->Pipe = ReadEnum<Cell::PipeType>(*v, where + ".Pipe", 0, 15);
  if (auto* v = Find(object, "Access")) cell->Access = ReadEnum<Cell::CellAccess>(*v, where + ".Access", 0, 7);
  if (auto* v = Find(object, "StartItem")) cell->StartItem = ReadTileItem(*v, where + ".StartItem");
  if (auto* v = Find(object, "ColorScheme")) {
    RequireArray(*v, where + ".ColorScheme");
    std::vector<Cell::TileColor> scheme;
    scheme.reserve(v->size());
    for (const auto& c : *v) scheme.push_back(ReadTileColor(c, where + ".ColorScheme"));
    // An empty array gives a scheme that is present but has no colours; to_json writes that back
    // as null, the same as no scheme.
    cell->ColorScheme = std::move(scheme);
  }
  if (auto* v = Find(object, "StartSurface"))
    cell->StartSurface = ReadEnum<Cell::SurfaceGPE>(*v, where + ".StartSurface", 0, 5);
  if (auto* v = Find(object, "Blocker")) cell->Blocker = ReadGate(*v, where + ".Blocker");
  return cell;
}

// Fills the level in place, so a failure half way leaves it partly read. FromJson drops such a
// level; any other caller must not use it after an exception.
template <class J>
void ReadLevel(const J& document, Level& level) {
  RequireObject(document, "level");
  // Starting from a blank level keeps old values from showing through absent keys, and keeps the
  // push_back calls below from appending to the lists of an earlier read.
  level = Level();
  if (auto* v = Find(document, "NbMoves")) {
    level.NbMoves = ReadInt(*v, "NbMoves");
    if (level.NbMoves < 1) Odd("NbMoves", engine::Format("is {0}: the level ends at its first move", level.NbMoves));
  }
  if (auto* v = Find(document, "TutoHand")) level.TutoHand = ReadBool(*v, "TutoHand");
  if (auto* v = Find(document, "SuperHints")) level.SuperHints = ReadBool(*v, "SuperHints");
  if (auto* v = Find(document, "Difficulty")) level.Difficulty = ReadEnum<LevelDifficulty>(*v, "Difficulty", 0, 3);

  // Random pieces are rolled from this list; a kind that is not a colour is rolled as it is. Without
  // a list the level plays with the six colours, as a blank level does.
  if (auto* v = Find(document, "AvailableColors"); v && !RequireArray(*v, "AvailableColors").empty()) {
    // Entries are kept as listed, repeats included: [1, 1, 2] gives a list of three.
    for (const auto& c : *v) {
      const TileItem item = ReadTileItem(c, "AvailableColors");
      const int n = static_cast<int>(item);
      if (n < 1 || n > 6)
        engine::Log::Warning(engine::Format("JSON> \"AvailableColors\" holds {0}, which is not a colour: random pieces may be {1}",
                                            n, ToString(item)));
      level.AvailableColors.push_back(item);
    }
  } else {
    // An empty array ends up here as well as a missing or null key. A value of another type has
    // already failed in the condition above.
    engine::Log::Warning("JSON> level has no \"AvailableColors\"; using the six colours");
    level.AvailableColors = {TileItem::Purple, TileItem::Green, TileItem::Yellow,
                             TileItem::Orange, TileItem::Pink,  TileItem::Blue};
  }

  if (auto* v = Find(document, "SerializedWidth")) level.SerializedWidth = ReadInt(*v, "SerializedWidth");
  if (auto* v = Find(document, "SerializedHeight")) level.SerializedHeight = ReadInt(*v, "SerializedHeight");
  // Checked before any cell is read: the grid's memory follows from these numbers.
  for (const auto& [key, side] : {std::pair{"SerializedWidth", level.SerializedWidth},
                                  std::pair{"SerializedHeight", level.SerializedHeight}}) {
    if (side > Level::MAX_SIDE) Fail(key, engine::Format("is {0}, over the limit of {1}", side, Level::MAX_SIDE));
  }
  if (auto* v = Find(document, "SerializationArray")) {
    RequireArray(*v, "SerializationArray");
    // The array is limited on its own because its length is not tied here to the two sides read
    // above. The cast makes the product a size_t, and the reserve below relies on the bound.
    if (v->size() > static_cast<size_t>(Level::MAX_SIDE) * Level::MAX_SIDE)
      Fail("SerializationArray", engine::Format("holds {0} cells, more than a grid can", v->size()));
    level.SerializationArray.reserve(v->size());
    // The index only serves the messages. Cells run down a column first, so in a grid 9 high
    // SerializationArray[20] is the cell at x 2, y 2 (2 * 9 + 2).
    int index = 0;
    for (const auto& c : *v)
      level.SerializationArray.push_back(ReadCell(c, engine::Format("SerializationArray[{0}]", index++)));
  }

  if (auto* v = Find(document, "SerializedItemObjectives")) {
    RequireArray(*v, "SerializedItemObjectives");
    for (const auto& o : *v) {
      RequireObject(o, "SerializedItemObjectives");
      // Both keys are optional, so an empty object still adds an objective, with the defaults of
      // ItemObjective.
      auto objective = std::make_shared<Objectives::ItemObjective>();
      if (auto* t = Find(o, "Target")) {
        objective->Target = ReadInt(*t, "SerializedItemObjectives.Target");
        if (objective->Target <= 0)
          Odd("SerializedItemObjectives.Target", engine::Format("is {0}: the goal is met at once", objective->Target));
      }
      if (auto* i = Find(o, "Item")) {
        objective->Item = ReadTileItem(*i, "SerializedItemObjectives.Item");
        if (objective->Item == TileItem::Empty) Odd("SerializedItemObjectives.Item", "is Empty: nothing counts for it");
      }
      level.SerializedItemObjectives.push_back(std::move(objective));
    }
  }

  if (auto* v = Find(document, "SerializedEntrySetups")) {
    RequireArray(*v, "SerializedEntrySetups");
    for (const auto& s : *v) {
      RequireObject(s, "SerializedEntrySetups");
      // A setup without Items is still added. Its place in the list matters, because
      // ComputeItemObjectives compares the index of each setup with the number of entrances.
      Level::EntrySetup setup;
      if (auto* items = Find(s, "Items")) {
        RequireArray(*items, "SerializedEntrySetups.Items");
        for (const auto& r : *items) {
          RequireObject(r, "SerializedEntrySetups.Items");
          Level::EntryItems rule;
          if (auto* i = Find(r, "Item")) rule.Item = ReadTileItem(*i, "SerializedEntrySetups.Items.Item");
          if (auto* p = Find(r, "Policy"))
            rule.Policy = ReadEnum<Level::EntryItemsPolicy>(*p, "SerializedEntrySetups.Items.Policy", 0, 1);
          // Amount is judged after Policy has been read, since only DropPercent makes it a
          // percentage. A DropPercent rule of 150 is kept with a warning; under the other policy
          // 150 passes silently.
          if (auto* a = Find(r, "Amount")) rule.Amount = ReadInt(*a, "SerializedEntrySetups.Items.Amount");
          if (rule.Policy == Level::EntryItemsPolicy::DropPercent && (rule.Amount < 0 || rule.Amount > 100))
            Odd("SerializedEntrySetups.Items.Amount", engine::Format("is a drop chance of {0} percent", rule.Amount));
          setup.Items.push_back(rule);
        }
      }
      level.SerializedEntrySetups.push_back(std::move(setup));
    }
  }

  // Must follow the reading of sizes and cells, and come before the loop below, which goes through
  // Width, Height and Cells rather than the serialized fields. Null cells from ReadCell are left
  // for this step to report.
  level.OnAfterDeserialize();

  // A gate covering nothing is dropped, as a written document would drop it. One that reaches past
  // the grid is kept: it locks the cells that exist, and its objective still counts.
  for (int x = 0; x < level.Width(); x++) {
    for (int y = 0; y < level.Height(); y++) {
      auto& blocker = level.Cells(x, y).Blocker;
      // One empty side is enough: a gate of 0 by 3 goes. The test mirrors the one in to_json, so a
      // gate that survives loading is also written back.
      if (blocker && (blocker->width <= 0 || blocker->height <= 0)) blocker.reset();
    }
  }
}

}  // namespace

// The name and parameters are the ones nlohmann::json looks up for its conversions, so
// document.get<Level>() also arrives here.
void from_json(const json& document, Level& level) { ReadLevel(document, level); }

// Gives the same level as from_json for the same content: keys are looked up by name, so their
// order in the document has no effect.
void ReadJson(const nlohmann::ordered_json& document, Level& level) { ReadLevel(document, level); }

// Writes the grid as it stands, through Width, Height and Cells, and not the arrays the level was
// read from. Enums go out as the integers ReadLevel accepts.
void to_json(json& document, const Level& level) {
  const int width = level.Width();
  const int height = level.Height();
  json cells = json::array();
  // x is the outer loop to give the column-major order that reading expects; swapping the loops
  // would transpose the level.
  for (int x = 0; x < width; x++) {
    for (int y = 0; y < height; y++) {
      const Cell& cell = level.Cells(x, y);
      json c = {{"Type", static_cast<int>(cell.Type)},
                {"Pipe", static_cast<int>(cell.Pipe)},
                {"Access", static_cast<int>(cell.Access)},
                {"StartItem", static_cast<int>(cell.StartItem)}};
      // Null stands for both a missing and an empty scheme, and Find reads null as absent, so the
      // cell comes back without one.
      if (cell.ColorScheme && !cell.ColorScheme->empty()) {
        json scheme = json::array();
        for (auto color : *cell.ColorScheme) scheme.push_back(static_cast<int>(color));
        c["ColorScheme"] = std::move(scheme);
      } else {
        c["ColorScheme"] = nullptr;
      }
      c["StartSurface"] = static_cast<int>(cell.StartSurface);
      if (cell.Blocker && cell.Blocker->width > 0 && cell.Blocker->height > 0)
        c["Blocker"] = {{"width", cell.Blocker->width},
                        {"height", cell.Blocker->height},
                        {"objective", static_cast<int>(cell.Blocker->objective)},
                        {"amount", cell.Blocker->amount}};
      else
        c["Blocker"] = nullptr;
      cells.push_back(std::move(c));
    }
  }
  json colors = json::array();
  for (auto color : level.AvailableColors) colors.push_back(static_cast<int>(color));
  json objectives = json::array();
  // Null entries are skipped, so the written list can be shorter than the one in memory.
  for (const auto& o : level.SerializedItemObjectives)
    if (o) objectives.push_back({{"Target", o->Target}, {"Item", static_cast<int>(o->Item)}});
  json setups = json::array();
  for (const auto& setup : level.SerializedEntrySetups) {
    json items = json::array();
    for (const auto& rule : setup.Items)
      items.push_back(
          {{"Item", static_cast<int>(rule.Item)}, {"Policy", static_cast<int>(rule.Policy)}, {"Amount", rule.Amount}});
    setups.push_back({{"Items", std::move(items)}});
  }
  // Assigning a new object first discards whatever the caller's document held, so no stale key
  // remains.
  document = json::object();
  document["NbMoves"] = level.NbMoves;
  document["TutoHand"] = level.TutoHand;
  document["SuperHints"] = level.SuperHints;
  document["Difficulty"] = static_cast<int>(level.Difficulty);
  document["AvailableColors"] = std::move(colors);
  // The sizes are the same two values that bounded the cell loop, so SerializationArray holds
  // exactly width * height cells.
  document["SerializedWidth"] = width;
  document["SerializedHeight"] = height;
  document["SerializationArray"] = std::move(cells);
  document["SerializedItemObjectives"] = std::move(objectives);
  document["SerializedEntrySetups"] = std::move(setups);
}

// Malformed text and refused values end the same way: json::parse and Fail both throw types
// derived from std::exception, which become one log line and nullptr. Callers must test the
// result. On success the caller owns the level.
std::unique_ptr<Level> Level::FromJson(std::string_view text) {
  try {
    auto level = std::make_unique<Level>();
    from_json(json::parse(text), *level);
    return level;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Failed parsing json : ") + e.what());
    return nullptr;
  }
}

}  // namespace Grid
