#pragma once
// Fills GameManager's level list from the resource "Data/LevelList": an array of
// {"DataPath", "NbMoves", "Difficulty"} in play order.

#include <string>

class GameManager;

namespace scenes {

// Throws std::runtime_error with the reason when the resource is missing or an entry is bad.
void LoadLevelList(GameManager& game, const std::string& resourceName = "Data/LevelList");

}  // namespace scenes
