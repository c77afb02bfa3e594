/*
 * Holds what concrete layouts share: the walk that runs them, the choice of children, and the
 * arithmetic that turns padding, alignment and a distance from the top-left into anchored
 * positions. Derived layouts supply SetLayout and may add their own numbers through
 * AppendSettings, which SettingsChanged compares with those of its last call.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void LayoutGroup::LayoutTree(Transform* root) {
  if (!root || !root->gameObject()->activeInHierarchy()) return;
  for (LayoutGroup* g : root->gameObject()->GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout();
  // Descends only after this object's own groups have run, since they may resize the children
  // whose rectangles nested layouts read.
  for (Transform* child : root->children()) LayoutTree(child);
}

void LayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {static_cast<float>(padding.left), static_cast<float>(padding.right),
                         static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                         static_cast<float>(childAlignment)});
}

bool LayoutGroup::SettingsChanged() {
  static std::vector<float> now;
  now.clear();
  AppendSettings(now);
  // Nothing is remembered before the first call, so the base's five numbers already make it report
  // a change.
  if (now == _remembered.values) return false;
  _remembered.values = now;
  return true;
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  if (!transform()) return out;
  for (Transform* child : transform()->children()) {
    auto* rt = ComponentCast<RectTransform>(child);
    if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::RectSize(int axis) const {
  RectTransform* rt = rectTransform();
  if (!rt) return 0.f;
  Rect r = rt->rect();
  return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  // Reads the anchor as a grid of three columns by rows: value 5 is column 2, row 1, giving 1
  // horizontally and 0.5 vertically.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // Width 300, padding 10 on each side and content 200 leave 80; centred, content starts at 10 +
  // 40 = 50. Content too large makes this negative, so centred or end alignment moves the start
  // back past the padding.
  float surplus = RectSize(axis) - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  // Setters are called only on a real difference, because each anchor or size write outdates the
  // cached rectangles everywhere. With both anchors on one point, sizeDelta is the size itself.
  if (!(child->anchorMin() == Vector2(0.f, 1.f))) child->SetAnchorMin({0.f, 1.f});
  if (!(child->anchorMax() == Vector2(0.f, 1.f))) child->SetAnchorMax({0.f, 1.f});
  Vector2 sd = child->sizeDelta();
  if (size >= 0.f && sd[axis] != size) {
    sd[axis] = size;
    child->SetSizeDelta(sd);
  }
  float s = child->sizeDelta()[axis];
  Vector2 ap = child->anchoredPosition();
  // Position is that of the pivot, with y pointing up: pos 10, size 100 and pivot 0.5 give 60
  // horizontally and -60 vertically.
  ap[axis] = axis == 0 ? pos + s * child->pivot().x : -pos - s * (1.f - child->pivot().y);
  if (!(ap == child->anchoredPosition())) child->SetAnchoredPosition(ap);
}

}  // namespace engine
