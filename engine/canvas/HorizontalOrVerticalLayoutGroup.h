#pragma once
// Children in a row or a column, with spacing; optionally sized by the layout from their
// min, preferred and flexible sizes, and stretched to fill the space.

#include "engine/canvas/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  float preferredWidth() const override { return Total(0, false); }
  float preferredHeight() const override { return Total(1, false); }
  float minWidth() const override { return Total(0, true); }
  float minHeight() const override { return Total(1, true); }

 protected:
  void Layout(bool vertical);
  void AppendSettings(std::vector<float>& out) const override {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {spacing, childForceExpandWidth ? 1.f : 0.f, childForceExpandHeight ? 1.f : 0.f,
                           childControlWidth ? 1.f : 0.f, childControlHeight ? 1.f : 0.f,
                           reverseArrangement ? 1.f : 0.f});
  }

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) const;
  virtual bool isVertical() const = 0;
  float Total(int axis, bool minimum) const;
};

}  // namespace engine
