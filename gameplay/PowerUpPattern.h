#pragma once
// What a fired power-up destroys, as data on its visual: each pattern component lists the cells
// it hits around the firing cell, each with its delay after firing.

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Grid {
class CellView;
}

class PowerUpPattern : public engine::Component {
  // Asked for whenever a move is scored.
  ENGINE_COMPONENT_KIND(PowerUpPattern, Game4)

 public:
  using Cells = std::vector<std::pair<Grid::CellView*, float>>;

  // Lists each cell once, never `cell` itself nor missing cells.
  virtual Cells GetDestructionPattern(Grid::CellView* cell) = 0;

 protected:
  PowerUpPattern() = default;
  PowerUpPattern(const PowerUpPattern& other) = default;
};

// A rectangle of cell offsets around the firing cell, hit as a wave spreading outwards.
class RectangularPowerUpPattern : public PowerUpPattern {
  ENGINE_COMPONENT(RectangularPowerUpPattern)

 public:
  // Column offsets grow to the right, row offsets downwards.
  engine::Vector2Int Min{0, 0};
  engine::Vector2Int Max{0, 0};
  float MinDelay = 0.1f;
  float DelayPerUnit = 0.1f;

  RectangularPowerUpPattern() = default;
  RectangularPowerUpPattern(const RectangularPowerUpPattern& other) = default;

  Cells GetDestructionPattern(Grid::CellView* cell) override;
};
