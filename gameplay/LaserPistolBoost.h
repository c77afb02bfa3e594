#pragma once
// The laser pistol: its beam starts at the left edge of the pressed cell's row.

#include "gameplay/Boost.h"

class LaserPistolBoost : public Boost {
 public:
  using Boost::Boost;

  void Use(Grid::CellView* cellView) override;
};
