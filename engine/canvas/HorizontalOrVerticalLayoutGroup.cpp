/*
 * Lays children out along one main axis and fits them separately across it. Both Total, which
 * reports the group's own min and preferred sizes, and Layout, which places the children, take
 * their figures from ChildSizes, so measuring and placing follow the same rules. Along the main
 * axis children grow from min to preferred, then share what is left by their flexible sizes.
 */
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis,
                                                                                   bool controlSize,
                                                                                   bool forceExpand) const {
  Sizes s{};
  if (controlSize) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child whose size isn't controlled counts with its present size as both min and preferred,
    // so it can't be squeezed.
    s.min = s.preferred = child->sizeDelta()[axis];
    s.flexible = 0.f;
  }
  // Forced expansion gives a child at least one share of the surplus, while a larger flexible size
  // of its own still counts.
  if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool minimum) const {
  const bool alongMain = (axis == 1) == isVertical();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  auto children = rectChildren();
  float total = 0.f;
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(c, axis, control, expand);
    float v = minimum ? s.min : s.preferred;
    // Sizes add up along the main axis, but across it the largest child decides. Widths 50 and 80
    // with spacing 10 need 140 in a row and 80 in a column, before padding.
    total = alongMain ? total + v : std::max(total, v);
  }
  if (alongMain && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  return total + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::Layout(bool vertical) {
  auto children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  for (int axis = 0; axis < 2; ++axis) {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float size = RectSize(axis);
    const float available = size - pad;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongMain = (axis == 1) == vertical;

    if (!alongMain) {
      for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis, control, expand);
        // Across the main axis a flexible child may take all the available space, while others
        // stop at their preferred size.
        float required = std::clamp(available, s.min, s.flexible > 0.f ? size : s.preferred);
        float start = GetStartOffset(axis, required);
        if (control) {
          SetChildAlongAxis(c, axis, start, required);
        } else {
          // An uncontrolled child keeps its size and is moved inside its slot by the alignment.
          float offsetInCell = (required - c->sizeDelta()[axis]) * alignment;
          SetChildAlongAxis(c, axis, start + offsetInCell);
        }
      }
      continue;
    }

    float totalMin = 0.f, totalPreferred = 0.f, totalFlexible = 0.f;
    std::vector<Sizes> sizes;
    for (RectTransform* c : children) {
      sizes.push_back(ChildSizes(c, axis, control, expand));
      totalMin += sizes.back().min;
      totalPreferred += sizes.back().preferred;
      totalFlexible += sizes.back().flexible;
    }
    float gaps = children.empty() ? 0.f : spacing * static_cast<float>(children.size() - 1);
    totalMin += gaps;
    totalPreferred += gaps;

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float surplus = available - totalPreferred;
    // Alignment of the whole block matters when nobody takes the surplus; with flexible children
    // the surplus is used up and the row starts at the padding.
    if (totalFlexible == 0.f && surplus > 0.f) pos = GetStartOffset(axis, totalPreferred);
    float minToPreferred = 0.f;
    // Tells how far children may grow from min to preferred: with 150 available, a min total of
    // 100 and a preferred total of 200, all get half the way. Equal totals skip the division by
    // zero, and the factor 0 then leaves them at min.
    if (totalMin != totalPreferred) minToPreferred = Mathf::Clamp01((available - totalMin) / (totalPreferred - totalMin));
    // A surplus of 60 over flexible sizes 1 and 2 gives 20 a share, so the children gain 20 and
    // 40.
    float flexibleMultiplier = (surplus > 0.f && totalFlexible > 0.f) ? surplus / totalFlexible : 0.f;

    for (std::size_t i = 0; i < children.size(); ++i) {
      RectTransform* c = children[i];
      const Sizes& s = sizes[i];
      float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
      if (control) {
        SetChildAlongAxis(c, axis, pos, childSize);
      } else {
        float offsetInCell = (childSize - c->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(c, axis, pos + offsetInCell);
      }
      // Advances by the slot's size, not the child's own, so an uncontrolled child in an expanded
      // slot still leaves the rest of that slot empty.
      pos += childSize + spacing;
    }
  }
}

}  // namespace engine
