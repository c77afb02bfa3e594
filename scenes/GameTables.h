#pragma once
// Fills GameManager's data tables (pieces, surfaces, colours, combinations, power-ups by path
// length, first-launch counts) from the resource "Data/GameTables". Kinds are written by name.

#include <string>

class GameManager;

namespace scenes {

// Throws std::runtime_error with the reason when the resource is missing or breaks the
// tables' rules (an entry for every kind and surface, the six colours in order, no empty
// power-up entry).
void LoadGameTables(GameManager& game, const std::string& resourceName = "Data/GameTables");

}  // namespace scenes
