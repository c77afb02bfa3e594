#pragma once
// A blocker of one colour: only matches of that colour wound it (power-ups and boosts always do).

#include "gameplay/GPEs/GPEBase.h"

namespace GPEs {

class ColorGPE : public GPEBase {
  ENGINE_COMPONENT(ColorGPE)

 public:
  TileColor Color = TileColor::Pink;

  bool CanBeHitByColor(TileColor color) override { return color == Color; }
};

}  // namespace GPEs
