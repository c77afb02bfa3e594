/*
 * Turns a JSON text into the ApparitionValues that the game keeps: enable levels, level names,
 * element introductions and gameplay tutorials. LoadApparitionValues reads the resource and hands
 * the parsed result to the game; ParseApparitionValues does the work through small readers, one
 * for each kind of value. Each reader takes the path of its value, which grows as the parsing goes
 * deeper, and any mismatch throws with that path. Absent keys are accepted and leave the default
 * in place, while unknown keys are refused.
 */
#include "scenes/ApparitionTables.h"

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/LevelNames.h"
#include "engine/Resources.h"
#include "frame/ApparitionValues.h"
#include "frame/GameManager.h"

namespace scenes {

namespace {

using Json = nlohmann::json;
using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

// Marked noreturn because Named ends with a call to it instead of a return. A full message reads
// "Bad apparition values: TutoGameplayDatas[0].Steps[2].MoveIndex must be an integer".
[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error("Bad apparition values: " + why); }

// The names accepted in the JSON for Mode; a new enum member can't be loaded until it is added
// here.
constexpr engine::EnumName<::Mode> MODE_NAMES[] = {
    {"UnderGPE", ::Mode::UnderGPE}, {"TileMask", ::Mode::TileMask}, {"UnderAboveSurface", ::Mode::UnderAboveSurface}};

// An authoring slip (a misspelt key) would otherwise leave a value at its default unnoticed.
void OnlyKeys(const Json& object, std::initializer_list<const char*> keys, const std::string& where) {
  // Checked first, so the callers can look up keys afterwards knowing that they hold an object.
  if (!object.is_object()) Bad(where + " must be an object");
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) Bad(where + " has an unknown key \"" + key + "\"");
  }
}

// Null means that the key is absent, not that its value is JSON null, which comes back as a valid
// pointer. The result points into the document, so it must not outlive it.
const Json* Find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Strict about the JSON type: 3 is accepted, but 3.0 and "3" are refused.
int Int(const Json& value, const std::string& where) {
  if (!value.is_number_integer()) Bad(where + " must be an integer");
  return value.get<int>();
}

std::string Text(const Json& value, const std::string& where) {
  if (!value.is_string()) Bad(where + " must be a text");
  return value.get<std::string>();
}

// Maps a name to its enum member through the given table. The array is taken by reference so that
// its size N is deduced and the same code serves modes, surfaces and items.
template <class E, std::size_t N>
E Named(const Json& value, const engine::EnumName<E> (&names)[N], const std::string& where) {
  if (!value.is_string()) Bad(where + " must be a name");
  if (auto member = engine::ValueOf(names, value.get<std::string>())) return *member;
  Bad(where + " names nothing: " + value.get<std::string>());
}

// Returns the same value it was given, so a caller can check it and loop over it in one expression
// without a copy.
const Json& Array(const Json& value, const std::string& where) {
  if (!value.is_array()) Bad(where + " must be an array");
  return value;
}

// The key list must match the lookups below: a key read here but missing from the list would be
// refused as unknown before it is reached.
TutoGPEData GpeData(const Json& entry, const std::string& where) {
  OnlyKeys(entry, {"LevelOfApparition", "Caption", "Mode", "Surface", "Item"}, where);
  TutoGPEData data;
  if (const Json* v = Find(entry, "LevelOfApparition")) data.LevelOfApparition = Text(*v, where + ".LevelOfApparition");
  if (const Json* v = Find(entry, "Caption")) data.Caption = Text(*v, where + ".Caption");
  if (const Json* v = Find(entry, "Mode")) data.Mode = Named(*v, MODE_NAMES, where + ".Mode");
  if (const Json* v = Find(entry, "Surface")) data.Surface = Named(*v, Grid::SURFACE_NAMES, where + ".Surface");
  if (const Json* v = Find(entry, "Item")) data.Item = Named(*v, Grid::TILE_ITEM_NAMES, where + ".Item");
  return data;
}

TutoStep Step(const Json& entry, const std::string& where) {
  OnlyKeys(entry, {"MoveIndex", "MinClusterSize", "ConcernedCellsPositions", "Caption", "ShowTutoHand", "FocusItem"},
           where);
  TutoStep step;
  if (const Json* v = Find(entry, "MoveIndex")) step.MoveIndex = Int(*v, where + ".MoveIndex");
  if (const Json* v = Find(entry, "MinClusterSize")) step.MinClusterSize = Int(*v, where + ".MinClusterSize");
  if (const Json* v = Find(entry, "ConcernedCellsPositions")) {
    const std::string cells = where + ".ConcernedCellsPositions";
    for (const Json& cell : Array(*v, cells)) {
      // The size is checked before cell[0] and cell[1] are read. [3, 4] becomes the position (3,
      // 4), while [3] or [3, 4, 5] throws.
      if (!cell.is_array() || cell.size() != 2) Bad(cells + " holds a cell that is not [x, y]");
      step.ConcernedCellsPositions.emplace_back(Int(cell[0], cells), Int(cell[1], cells));
    }
  }
  if (const Json* v = Find(entry, "Caption")) step.Caption = Text(*v, where + ".Caption");
  if (const Json* v = Find(entry, "ShowTutoHand")) {
    if (!v->is_boolean()) Bad(where + ".ShowTutoHand must be true or false");
    step.ShowTutoHand = v->get<bool>();
  }
  if (const Json* v = Find(entry, "FocusItem")) step.FocusItem = Named(*v, Grid::TILE_ITEM_NAMES, where + ".FocusItem");
  return step;
}

TutoGameplay Tutorial(const Json& entry, const std::string& where) {
  OnlyKeys(entry, {"LevelOfApparition", "Steps"}, where);
  TutoGameplay tutorial;
  if (const Json* v = Find(entry, "LevelOfApparition")) tutorial.LevelOfApparition = Text(*v, where + ".LevelOfApparition");
  if (const Json* v = Find(entry, "Steps")) {
    int index = 0;
    for (const Json& step : Array(*v, where + ".Steps")) {
      // The index counts from 0 and serves only to name the step in messages, as in
      // "TutoGameplayDatas[1].Steps[0]". Steps keep their order in the file, which decides which
      // one GetTutoStep finds when two share a move.
      tutorial.Steps.push_back(Step(step, where + ".Steps[" + std::to_string(index++) + "]"));
    }
  }
  return tutorial;
}

// JSON null is a legal value here and gives an empty optional, unlike an absent key, for which
// this isn't called and the default stays.
std::optional<std::string> LevelName(const Json& value, const std::string& where) {
  if (value.is_null()) return std::nullopt;
  return Text(value, where);
}

}  // namespace

// The text is parsed in full before the game is touched, so a missing resource or a bad value
// throws and leaves the game's current values as they were.
void LoadApparitionValues(GameManager& game, const std::string& resourceName) {
  std::optional<std::string> text = engine::Resources::LoadText(resourceName);
  if (!text) Bad("resource " + resourceName + " not found");
  game.SetApparitionValues(ParseApparitionValues(*text));
}

std::shared_ptr<ApparitionValues> ParseApparitionValues(const std::string& json) {
  // The last argument turns off the library's parse exceptions; a syntax error gives a discarded
  // value instead, which is reported below in the same form as the other errors.
  const Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded()) Bad("the text is not valid JSON");
  OnlyKeys(doc,
           {"QuestEnableLevel", "StartingPowerUpEnableLevel", "BoostEnableLevel", "HammerLevelName", "LaserLevelName",
            "RocketLevelName", "ShuffleLevelName", "TutoGpeDatas", "TutoGameplayDatas"},
           "the document");
  // Built up locally and returned only at the end, so a throw halfway through never hands out a
  // partly filled table.
  auto values = std::make_shared<ApparitionValues>();
  if (const Json* v = Find(doc, "QuestEnableLevel")) values->QuestEnableLevel = Int(*v, "QuestEnableLevel");
  if (const Json* v = Find(doc, "StartingPowerUpEnableLevel"))
    values->StartingPowerUpEnableLevel = Int(*v, "StartingPowerUpEnableLevel");
  if (const Json* v = Find(doc, "BoostEnableLevel")) values->BoostEnableLevel = Int(*v, "BoostEnableLevel");
  if (const Json* v = Find(doc, "HammerLevelName")) values->HammerLevelName = LevelName(*v, "HammerLevelName");
  if (const Json* v = Find(doc, "LaserLevelName")) values->LaserLevelName = LevelName(*v, "LaserLevelName");
  if (const Json* v = Find(doc, "RocketLevelName")) values->RocketLevelName = LevelName(*v, "RocketLevelName");
  if (const Json* v = Find(doc, "ShuffleLevelName")) values->ShuffleLevelName = LevelName(*v, "ShuffleLevelName");
  if (const Json* v = Find(doc, "TutoGpeDatas")) {
    int index = 0;
    for (const Json& entry : Array(*v, "TutoGpeDatas")) {
      values->_tutoGpeDatas.push_back(GpeData(entry, "TutoGpeDatas[" + std::to_string(index++) + "]"));
    }
  }
  if (const Json* v = Find(doc, "TutoGameplayDatas")) {
    int index = 0;
    for (const Json& entry : Array(*v, "TutoGameplayDatas")) {
      values->_tutoGameplayDatas.push_back(Tutorial(entry, "TutoGameplayDatas[" + std::to_string(index++) + "]"));
    }
  }
  return values;
}

}  // namespace scenes
