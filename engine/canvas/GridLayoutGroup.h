#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a corner.

#include "engine/canvas/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.f, 100.f};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void AppendSettings(std::vector<float>& out) const override {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {static_cast<float>(startCorner), static_cast<float>(startAxis), cellSize.x, cellSize.y,
                           spacing.x, spacing.y, static_cast<float>(constraint), static_cast<float>(constraintCount)});
  }

 private:
  // Columns and rows for n children in the current rectangle.
  void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
