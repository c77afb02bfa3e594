// LevelDifficulty as scripts see it.
#include "board/LevelDifficulty.h"

#include "board/LevelNames.h"
#include "script/interpreter/TypeBuilder.h"

// Scripts get the member names from DIFFICULTY_NAMES, so a renamed row renames the script member.
ZIBSCRIPT_REGISTER(LevelDifficulty) {
  ZibScript::TypeBuilder<Grid::LevelDifficulty>("Grid.LevelDifficulty").EnumMembers(Grid::DIFFICULTY_NAMES);
}
