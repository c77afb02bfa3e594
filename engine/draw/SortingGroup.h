#pragma once
// Draws every renderer below this object as one unit at the group's layer and order; inside the
// group the renderers keep their own layers and orders among themselves. The outermost
// enabled group of a renderer decides.

#include <string>

#include "engine/Component.h"

namespace engine {

class SortingGroup : public Component {
  ENGINE_COMPONENT(SortingGroup)

 public:
  SortingGroup() = default;
  SortingGroup(const SortingGroup& other) = default;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
