// LevelOccurence as scripts see it.
#include "frame/LevelOccurence.h"

#include "script/interpreter/TypeBuilder.h"

// Registers LevelOccurence with the script interpreter, with four data fields reachable by name
// and five constructors, the last two differing only in taking the difficulty as enum or int.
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
