#pragma once
// The power-up visuals into which a disco-ball combination turns the pieces of its colour: a
// component on the combination's visual.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemVisual;

class DiscoSubstitute : public engine::Component {
  ENGINE_COMPONENT(DiscoSubstitute)

 public:
  // Visual templates, each carrying its own pattern.
  std::vector<engine::Ref<ItemVisual>> SubstituteItems;

  DiscoSubstitute() = default;
  DiscoSubstitute(const DiscoSubstitute& other) = default;
};
