/*
 * Pairs each listed enumerator with its text in four constant arrays that other code hands on
 * whole: the script registration takes DIFFICULTY_NAMES, and LevelView gives SURFACE_NAMES to the
 * console. Each row carries its own value, so a name is tied to its enumerator by the row and not
 * by its position. The arrays are inline constexpr, which lets many source files include them
 * while sharing one definition. A new enumerator gets no name until a row is added here.
 */
#pragma once
// The names of the level's enumerations, one table each: the text form the game shows and
// logs, the names data files and scripts use, and the debug console's completion.

#include "board/Level.h"
#include "engine/EnumNames.h"

namespace Grid {

// Each string repeats its enumerator letter for letter, including the two spellings in
// MovableFragile and Moveable_Soap. The text is what data files and scripts have to match, so
// correcting a spelling here breaks the ones that use it.
inline constexpr engine::EnumName<Level::Cell::TileItem> TILE_ITEM_NAMES[] = {
    {"Empty", Level::Cell::TileItem::Empty},
    {"RandomColor", Level::Cell::TileItem::RandomColor},
    {"Purple", Level::Cell::TileItem::Purple},
    {"Green", Level::Cell::TileItem::Green},
    {"Yellow", Level::Cell::TileItem::Yellow},
    {"Orange", Level::Cell::TileItem::Orange},
    {"Pink", Level::Cell::TileItem::Pink},
    {"Blue", Level::Cell::TileItem::Blue},
    {"BombPU", Level::Cell::TileItem::BombPU},
    {"AutoGuidedPU", Level::Cell::TileItem::AutoGuidedPU},
    {"FireworkHPU", Level::Cell::TileItem::FireworkHPU},
    {"FireworkVPU", Level::Cell::TileItem::FireworkVPU},
    {"DiscoBallPU", Level::Cell::TileItem::DiscoBallPU},
    {"UnbreakableBlocker", Level::Cell::TileItem::UnbreakableBlocker},
    {"BreakableBlocker1", Level::Cell::TileItem::BreakableBlocker1},
    {"BreakableBlocker2", Level::Cell::TileItem::BreakableBlocker2},
    {"BreakableBlocker3", Level::Cell::TileItem::BreakableBlocker3},
    {"MovableBreakable1", Level::Cell::TileItem::MovableBreakable1},
    {"MovableBreakable2", Level::Cell::TileItem::MovableBreakable2},
    {"MovableBreakable3", Level::Cell::TileItem::MovableBreakable3},
    {"MovableFragile", Level::Cell::TileItem::MovableFragile},
    {"BreakablePU1", Level::Cell::TileItem::BreakablePU1},
    {"BreakablePU2", Level::Cell::TileItem::BreakablePU2},
    {"BreakablePU3", Level::Cell::TileItem::BreakablePU3},
    {"BreakablePU4", Level::Cell::TileItem::BreakablePU4},
    {"Breakable2x2MultiHit", Level::Cell::TileItem::Breakable2x2MultiHit},
    {"Coin", Level::Cell::TileItem::Coin},
    {"BreakableBlocker1_Red", Level::Cell::TileItem::BreakableBlocker1_Red},
    {"BreakableBlocker2_Red", Level::Cell::TileItem::BreakableBlocker2_Red},
    {"BreakableBlocker3_Red", Level::Cell::TileItem::BreakableBlocker3_Red},
    {"BreakableBlocker1_Green", Level::Cell::TileItem::BreakableBlocker1_Green},
    {"BreakableBlocker2_Green", Level::Cell::TileItem::BreakableBlocker2_Green},
    {"BreakableBlocker3_Green", Level::Cell::TileItem::BreakableBlocker3_Green},
    {"BreakableBlocker1_Blue", Level::Cell::TileItem::BreakableBlocker1_Blue},
    {"BreakableBlocker2_Blue", Level::Cell::TileItem::BreakableBlocker2_Blue},
    {"BreakableBlocker3_Blue", Level::Cell::TileItem::BreakableBlocker3_Blue},
    {"Breakable2x2MultiColor", Level::Cell::TileItem::Breakable2x2MultiColor},
    {"Moveable_Soap", Level::Cell::TileItem::Moveable_Soap},
    {"Toaster", Level::Cell::TileItem::Toaster},
    {"GolfBall", Level::Cell::TileItem::GolfBall},
    {"Safe", Level::Cell::TileItem::Safe},
    {"Television", Level::Cell::TileItem::Television},
    {"Bush1", Level::Cell::TileItem::Bush1},
    {"Bush2", Level::Cell::TileItem::Bush2},
};

// Holds only the six colours, under the same names as in TILE_ITEM_NAMES. There is no row for
// Empty or RandomColor, in line with ReadTileColor, which accepts 1 to 6.
inline constexpr engine::EnumName<Level::Cell::TileColor> TILE_COLOR_NAMES[] = {
    {"Purple", Level::Cell::TileColor::Purple},
    {"Green", Level::Cell::TileColor::Green},
    {"Yellow", Level::Cell::TileColor::Yellow},
    {"Orange", Level::Cell::TileColor::Orange},
    {"Pink", Level::Cell::TileColor::Pink},
    {"Blue", Level::Cell::TileColor::Blue},
};

// Six rows, as many as the values 0 to 5 that ReadCell accepts for StartSurface. A further surface
// needs a row here and a higher bound there.
inline constexpr engine::EnumName<Level::Cell::SurfaceGPE> SURFACE_NAMES[] = {
    {"None", Level::Cell::SurfaceGPE::None},
    {"Under1", Level::Cell::SurfaceGPE::Under1},
    {"Under2", Level::Cell::SurfaceGPE::Under2},
    {"Above", Level::Cell::SurfaceGPE::Above},
    {"AboveIce", Level::Cell::SurfaceGPE::AboveIce},
    {"Under_Grow", Level::Cell::SurfaceGPE::Under_Grow},
};

// Scripts see these names, while level documents store the number: Hard is written as 2. Renaming
// a row therefore touches scripts but no saved level, and renumbering the enum does the reverse.
inline constexpr engine::EnumName<LevelDifficulty> DIFFICULTY_NAMES[] = {
    {"Easy", LevelDifficulty::Easy},
    {"Medium", LevelDifficulty::Medium},
    {"Hard", LevelDifficulty::Hard},
    {"ExtraHard", LevelDifficulty::ExtraHard},
};

}  // namespace Grid
