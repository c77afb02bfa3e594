#pragma once
// Children in a row, left to right.

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)

 public:
  void SetLayout() override { Layout(false); }

 private:
  bool isVertical() const override { return false; }
};

}  // namespace engine
