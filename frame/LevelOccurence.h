#pragma once
// One entry of the level list: which level file, its move budget and its difficulty.

#include <string>

#include "board/LevelDifficulty.h"

class LevelOccurence {
 public:
  // The editor's label, "{position} - {DataPath}".
  std::string name;
  // The level file's name without extension; also the level's name in analytics.
  std::string DataPath;
  // 0 or less keeps the budget of the level file.
  int NbMoves = 0;
  Grid::LevelDifficulty Difficulty = Grid::LevelDifficulty::Easy;

  LevelOccurence() = default;
  explicit LevelOccurence(std::string dataPath);
  LevelOccurence(std::string dataPath, int nbMoves);
  LevelOccurence(std::string dataPath, int nbMoves, Grid::LevelDifficulty difficulty);
  LevelOccurence(std::string dataPath, int nbMoves, int difficulty);
};
