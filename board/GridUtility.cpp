/*
 * Switches on the numeric value of a direction: 1, 2, 4 and 8 are single steps, and a diagonal is
 * the sum of two of them, as in 3 = 1 + 2.
 */
#include "board/GridUtility.h"


namespace Grid {

using PipeType = Level::Cell::PipeType;

engine::Vector2Int GridUtility::ToVector2Int(PipeType dir) {
  switch (static_cast<int>(dir)) {
    case 1: return {0, -1};
    case 2: return {1, 0};
    case 4: return {0, 1};
    case 8: return {-1, 0};
    default: return {0, 0};
  }
}

// A diagonal flips in both parts: 3, up and right, gives 12, down and left.
PipeType GridUtility::Opposite(PipeType dir) {
  switch (static_cast<int>(dir)) {
    case 1: return PipeType::Down;
    case 4: return PipeType::Up;
    case 2: return PipeType::Left;
    case 8: return PipeType::Right;
    case 3: return static_cast<PipeType>(12);
    case 12: return static_cast<PipeType>(3);
    case 6: return static_cast<PipeType>(9);
    case 9: return static_cast<PipeType>(6);
    default: return PipeType::None;
  }
}

// Value 1 gives y = 1 here but -1 in ToVector2Int. Diagonals are not normalized.
engine::Vector3 GridUtility::ToVector3(PipeType dir) {
  switch (static_cast<int>(dir)) {
    case 1: return {0, 1, 0};
    case 2: return {1, 0, 0};
    case 3: return {1, 1, 0};
    case 4: return {0, -1, 0};
    case 6: return {1, -1, 0};
    case 8: return {-1, 0, 0};
    case 9: return {-1, 1, 0};
    case 12: return {-1, -1, 0};
    default: return {0, 0, 0};
  }
}

}  // namespace Grid
