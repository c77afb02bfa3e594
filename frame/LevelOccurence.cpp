/*
 * Builds level list entries; each constructor takes the text by value and moves it in, and the
 * shorter ones leave the other fields at their defaults.
 */
#include "frame/LevelOccurence.h"

#include <utility>

LevelOccurence::LevelOccurence(std::string dataPath) : DataPath(std::move(dataPath)) {}

LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves) : DataPath(std::move(dataPath)), NbMoves(nbMoves) {}

LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves, Grid::LevelDifficulty difficulty)
    : DataPath(std::move(dataPath)), NbMoves(nbMoves), Difficulty(difficulty) {}

// For callers that hold the difficulty as a plain number.
LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves, int difficulty)
    : DataPath(std::move(dataPath)), NbMoves(nbMoves), Difficulty(static_cast<Grid::LevelDifficulty>(difficulty)) {}
