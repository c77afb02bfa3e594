// LevelDifficulty as scripts see it.
#include "board/LevelDifficulty.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(LevelDifficulty) {
  ZibScript::TypeBuilder<Grid::LevelDifficulty>("Grid.LevelDifficulty")
      .EnumMember("Easy", Grid::LevelDifficulty::Easy)
      .EnumMember("Medium", Grid::LevelDifficulty::Medium)
      .EnumMember("Hard", Grid::LevelDifficulty::Hard)
      .EnumMember("ExtraHard", Grid::LevelDifficulty::ExtraHard);
}
