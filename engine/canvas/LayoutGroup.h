#pragma once
// Base of the layouts that place and size the active children of their rectangle. Layouts run
// top-down once a frame from the canvas update, before meshes are built.

#include <vector>

#include "engine/Math.h"
#include "engine/TextAnchor.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class Transform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement {
  KindMark _layoutSource{this, ComponentKind::LayoutSource};
  ENGINE_COMPONENT_KIND(LayoutGroup, LayoutGroup)
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other) = default;
  ~LayoutGroup() override = default;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;
  // Whether the group's own settings differ from the last call's (plain fields change without
  // a call, so the canvas asks before laying out again).
  bool SettingsChanged();
  // Runs every enabled layout under root, parents before children.
  static void LayoutTree(Transform* root);

  // The children that take part: active, RectTransforms, not ignoring layout.
  std::vector<RectTransform*> rectChildren() const;

 protected:
  // The settings that place the children, as numbers.
  virtual void AppendSettings(std::vector<float>& out) const;
  // Where content of the given size starts along an axis, from the top-left, after padding and alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child to the top-left corner and places it pos from there along the axis
  // (downwards for the vertical axis), with the given size or its own when size < 0.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.f);
  float RectSize(int axis) const;

 private:
  // Runtime state: a copy compares afresh.
  struct Remembered {
    std::vector<float> values;
    Remembered() = default;
    Remembered(const Remembered&) {}
    Remembered& operator=(const Remembered&) { return *this; }
  } _remembered;
};

}  // namespace engine
