#pragma once
// Children in a column, top to bottom.

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)

 public:
  void SetLayout() override { Layout(true); }

 private:
  bool isVertical() const override { return true; }
};

}  // namespace engine
