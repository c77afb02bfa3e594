#pragma once
// How hard a level is meant to be; stored as an integer in level documents and the level list.

namespace Grid {

enum class LevelDifficulty : int { Easy = 0, Medium = 1, Hard = 2, ExtraHard = 3 };

}  // namespace Grid
