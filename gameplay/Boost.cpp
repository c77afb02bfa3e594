/*
 * Fires the plain boost: Use hands the pressed cell to FireOn, which instantiates the visual
 * template there as a power-up.
 */
#include "gameplay/Boost.h"

#include "gameplay/ItemVisual.h"
#include "gameplay/SpriteVisual.h"

Boost::Boost(ItemVisual* visualTemplate, ::BoostName boostName) : BoostName(boostName), _visualTemplate(visualTemplate) {}

void Boost::Use(Grid::CellView* cellView) { FireOn(cellView); }

void Boost::FireOn(Grid::CellView* cellView) const {
  SpriteVisual::InstantiatePowerUp(_visualTemplate.Get(), cellView);
}
