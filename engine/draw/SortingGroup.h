#pragma once
// Draws every renderer below this object as one unit at the group's layer and order; inside the
// group the renderers keep their own layers and orders among themselves. The outermost
// enabled group of a renderer decides.

#include <string>

#include "engine/Component.h"
#include "engine/Instances.h"

namespace engine {

// count(): how many groups exist; with none, sorting need not look for them up every hierarchy.
class SortingGroup : public Component, public InstanceCount<SortingGroup> {
  ENGINE_COMPONENT_KIND(SortingGroup, SortingGroup)
  ENGINE_COMPONENT(SortingGroup)

 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
