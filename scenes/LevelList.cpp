/*
 * Reads the ordered level list from a JSON array, checks each entry and hands the finished list to
 * the GameManager. Any bad entry throws.
 */
#include "scenes/LevelList.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Format.h"
#include "engine/Resources.h"
#include "frame/GameManager.h"

namespace scenes {

namespace {

[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error("Bad level list: " + why); }

}  // namespace

void LoadLevelList(GameManager& game, const std::string& resourceName) {
  std::optional<std::string> text = engine::Resources::LoadText(resourceName);
  if (!text) Bad("no resource " + resourceName);
  // With exceptions turned off, malformed text yields a discarded value, which is not an array, so
  // the next check covers both cases.
  nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) Bad("not an array");
  std::vector<LevelOccurence> levels;
  for (const auto& item : list) {
    if (!item.is_object() || !item.contains("DataPath") || !item["DataPath"].is_string()) Bad("an entry without DataPath");
    LevelOccurence entry(item["DataPath"].get<std::string>());
    if (auto moves = item.find("NbMoves"); moves != item.end()) {
      if (!moves->is_number_integer()) Bad(entry.DataPath + ": NbMoves must be an integer");
      entry.NbMoves = moves->get<int>();
    }
    if (auto difficulty = item.find("Difficulty"); difficulty != item.end()) {
      // The range is checked before the cast, so only 0 to 3 can become a LevelDifficulty.
      if (!difficulty->is_number_integer() || difficulty->get<int>() < 0 || difficulty->get<int>() > 3)
        Bad(entry.DataPath + ": no difficulty " + difficulty->dump());
      entry.Difficulty = static_cast<Grid::LevelDifficulty>(difficulty->get<int>());
    }
    // The editor's label of each entry.
    entry.name = engine::Format("{0} - {1}", levels.size() + 1, entry.DataPath);
    // The label above used the size before this push, so numbering starts at 1.
    levels.push_back(std::move(entry));
  }
  // Replaced only once every entry has passed; a throw keeps the previous list.
  game.Levels = std::move(levels);
}

}  // namespace scenes
