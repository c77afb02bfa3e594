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
  SortingGroup() { ++Counter(); }
  SortingGroup(const SortingGroup& other)
      : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {
    ++Counter();
  }
  ~SortingGroup() override { --Counter(); }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // How many groups exist: with none, sorting need not look for them up every hierarchy.
  static int count() { return Counter(); }

 private:
  static int& Counter() {
    static int live = 0;
    return live;
  }
};

}  // namespace engine
