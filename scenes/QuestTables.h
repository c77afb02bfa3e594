#pragma once
// Fills QuestManager's settings and quest lists from the resource "Data/Quests": "Looping",
// "StartDay" (a day name), "StartingQuests" and "LoopingQuests", each quest an "Objective"
// ("Item": a piece kind name, "Amount") and "Rewards" (each "Item", "Type", "Amount"; items,
// types and kinds by name).

#include <string>

class QuestManager;

namespace scenes {

// Throws std::runtime_error with the reason when the resource is missing or malformed, a name
// is unknown, a quest has no reward or a goal or amount is not positive.
void LoadQuestTables(QuestManager& quests, const std::string& resourceName = "Data/Quests");
// The same from a JSON text.
void ReadQuestTables(QuestManager& quests, const std::string& json);

}  // namespace scenes
