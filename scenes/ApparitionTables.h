#pragma once
// Fills GameManager's ApparitionValues from the resource "Data/ApparitionValues": the unlock
// levels of quests, pre-level power-ups and boosts, the levels that introduce each boost, the
// introductions of gameplay elements and the levels' gameplay tutorials. Kinds, surfaces and
// modes are written by name; a key left out keeps the asset's constructed value.

#include <memory>
#include <string>

class ApparitionValues;
class GameManager;

namespace scenes {

// Throws std::runtime_error with the reason when the resource is missing or its text is bad.
void LoadApparitionValues(GameManager& game, const std::string& resourceName = "Data/ApparitionValues");
// The asset from its JSON text. Throws std::runtime_error with the reason when the text is not
// valid JSON or holds an unknown key, a value of the wrong type or an unknown name.
std::shared_ptr<ApparitionValues> ParseApparitionValues(const std::string& json);

}  // namespace scenes
