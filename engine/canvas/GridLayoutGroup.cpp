/*
 * Places children in equal cells. CellCounts first settles the columns and rows, from the
 * constraint or from what fits in the rectangle; SetLayout then measures the block of cells in
 * use, aligns it and assigns a cell to each child in order. The preferred sizes use the same cell
 * and spacing arithmetic.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {
// Division rounded up: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = CeilDiv(n, columns);
    return;
  }
  if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = CeilDiv(n, rows);
    return;
  }
  float width = RectSize(0), height = RectSize(1);
  // A line of k cells has k - 1 gaps, so one spacing is added to the space before dividing. With
  // 320 of width, no padding, cells of 100 and spacing 10, this is 330 / 110 = 3 columns. The
  // 0.001 keeps rounding from losing a cell that fits exactly, and a cell plus spacing of zero or
  // less would break the division, so all n go in one line.
  int fitX = cellSize.x + spacing.x <= 0.f
                 ? n
                 : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) +
                                                            spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  int fitY = cellSize.y + spacing.y <= 0.f
                 ? n
                 : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding.vertical()) +
                                                            spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  if (startAxis == Axis::Horizontal) {
    columns = fitX;
    rows = CeilDiv(n, columns);
  } else {
    rows = fitY;
    columns = CeilDiv(n, rows);
  }
}

void GridLayoutGroup::SetLayout() {
  auto children = rectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  CellCounts(n, columns, rows);
  int cellsPerMainAxis = startAxis == Axis::Horizontal ? columns : rows;
  // Counts the cells really occupied, so that alignment works on them: 2 children in a grid 5
  // columns wide are centred as a block of 2.
  int actualX = startAxis == Axis::Horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, cellsPerMainAxis));
  int actualY = startAxis == Axis::Horizontal ? std::clamp(rows, 1, CeilDiv(n, cellsPerMainAxis)) : std::clamp(rows, 1, n);
  Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // The corner's value holds two choices: the remainder picks right over left, the quotient lower
  // over upper. LowerRight, 3, gives 1 and 1, and both indices are then mirrored.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int y = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* c = children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

float GridLayoutGroup::preferredWidth() const {
  int n = static_cast<int>(rectChildren().size());
  // Without a constraint the width assumes a nearly square grid, 4 columns for 10 children, and
  // doesn't depend on the current rectangle.
  int columns = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount)
                : constraint == Constraint::FixedRowCount   ? CeilDiv(n, std::max(1, constraintCount))
                                                            : std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
  return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
  int n = static_cast<int>(rectChildren().size());
  int columns = 1, rows = 1;
  // In flexible mode this reads the current rectangle, so the width should be settled before the
  // height is asked for.
  CellCounts(n, columns, rows);
  return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(std::max(rows, 1)) - spacing.y;
}

}  // namespace engine
