/*
 * Turns a JSON text into quest settings and two quest lists, stopping at the first problem with a
 * std::runtime_error. LoadQuestTables fetches the text and hands it to ReadQuestTables, which
 * builds the lists through ReadQuests and ReadReward; Text and Positive check the single fields.
 */
#include "scenes/QuestTables.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/Resources.h"
#include "frame/QuestManager.h"

namespace scenes {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error("Bad quest tables: " + why); }

// The reference points into entry, so it lasts no longer than the parsed document.
const std::string& Text(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) Bad(std::string("\"") + key + "\" must be a name");
  return it->get_ref<const std::string&>();
}

// Accepts 1 to 2147483647; 5.0 is refused because it parses as a floating-point number. The range
// is tested as int64_t, so 2147483648 fails here instead of being narrowed to int.
int Positive(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > INT32_MAX) {
    Bad(std::string("\"") + key + "\" must be a positive whole number");
  }
  return it->get<int>();
}

Quests::Reward ReadReward(const Json& entry) {
  if (!entry.is_object()) Bad("a reward must be an object");
  std::optional<Quests::RewardItem> item = Quests::ParseRewardItem(Text(entry, "Item"));
  if (!item) Bad("unknown reward item " + Text(entry, "Item"));
  std::optional<Quests::RewardType> type = Quests::ParseRewardType(Text(entry, "Type"));
  if (!type) Bad("unknown reward type " + Text(entry, "Type"));
  return Quests::Reward(*item, *type, Positive(entry, "Amount"));
}

std::vector<Quests::Quest> ReadQuests(const Json& root, const char* key) {
  std::vector<Quests::Quest> quests;
  auto list = root.find(key);
  // A missing key gives an empty list, not an error.
  if (list == root.end()) return quests;
  if (!list->is_array()) Bad(std::string("\"") + key + "\" must be a list");
  for (const Json& entry : *list) {
    auto objective = entry.find("Objective");
    auto rewards = entry.find("Rewards");
    if (!entry.is_object() || objective == entry.end() || !objective->is_object()) Bad("a quest needs an objective");
    if (rewards == entry.end() || !rewards->is_array() || rewards->empty()) Bad("a quest needs at least one reward");
    std::vector<Quests::Reward> read;
    for (const Json& reward : *rewards) read.push_back(ReadReward(reward));
    // A std::invalid_argument from building the quest becomes the same std::runtime_error as other
    // failures; what Text and Positive throw passes through unchanged.
    try {
      quests.emplace_back(Text(*objective, "Item"), Positive(*objective, "Amount"), std::move(read));
    } catch (const std::invalid_argument& e) {
      Bad(e.what());
    }
  }
  return quests;
}

}  // namespace

void ReadQuestTables(QuestManager& quests, const std::string& json) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check reports through Bad.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Bad("not a JSON object");
  if (auto it = root.find("Looping"); it != root.end()) {
    if (!it->is_boolean()) Bad("\"Looping\" must be true or false");
    quests.Looping = it->get<bool>();
  }
  if (root.contains("StartDay")) {
    std::optional<Quests::DayOfWeek> day = Quests::ParseDayOfWeek(Text(root, "StartDay"));
    if (!day) Bad("unknown day " + Text(root, "StartDay"));
    quests.StartDay = *day;
  }
  // Both lists are read before either is stored, so an error in one leaves the old lists in place.
  std::vector<Quests::Quest> starting = ReadQuests(root, "StartingQuests");
  std::vector<Quests::Quest> looping = ReadQuests(root, "LoopingQuests");
  // Looping keeps its earlier value when the key is absent, so this can apply without it.
  if (quests.Looping && looping.empty()) Bad("the looping mode needs looping quests");
  quests.StartingQuests = std::move(starting);
  quests.LoopingQuests = std::move(looping);
}

void LoadQuestTables(QuestManager& quests, const std::string& resourceName) {
  std::optional<std::string> text = engine::Resources::LoadText(resourceName);
  if (!text) Bad("no resource " + resourceName);
  ReadQuestTables(quests, *text);
}

}  // namespace scenes
