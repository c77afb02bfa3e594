#include "frame/LevelOccurence.h"

#include <utility>

LevelOccurence::LevelOccurence(std::string dataPath) : DataPath(std::move(dataPath)) {}

LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves) : DataPath(std::move(dataPath)), NbMoves(nbMoves) {}

LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves, Grid::LevelDifficulty difficulty)
    : DataPath(std::move(dataPath)), NbMoves(nbMoves), Difficulty(difficulty) {}

LevelOccurence::LevelOccurence(std::string dataPath, int nbMoves, int difficulty)
    : DataPath(std::move(dataPath)), NbMoves(nbMoves), Difficulty(static_cast<Grid::LevelDifficulty>(difficulty)) {}

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(LevelOccurence) {
  ZibScript::TypeBuilder<LevelOccurence>("LevelOccurence")
      .Field("name", &LevelOccurence::name)
      .Field("DataPath", &LevelOccurence::DataPath)
      .Field("NbMoves", &LevelOccurence::NbMoves)
      .Field("Difficulty", &LevelOccurence::Difficulty)
      .Constructor<>()
      .Constructor<std::string>()
      .Constructor<std::string, int>()
      .Constructor<std::string, int, Grid::LevelDifficulty>()
      .Constructor<std::string, int, int>();
}
