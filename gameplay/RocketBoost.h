#pragma once
// The rocket: it takes off from the bottom of the pressed cell's column.

#include "gameplay/Boost.h"

class RocketBoost : public Boost {
 public:
  using Boost::Boost;

  void Use(Grid::CellView* cellView) override;
};
