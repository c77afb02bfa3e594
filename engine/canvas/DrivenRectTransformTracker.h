#pragma once
// Records which layout values of which rectangles a component drives (a safe-area container
// drives anchors, size and pivot), so tools can tell driven values from set ones. Nothing is
// locked; a copy starts empty, since its entries point into the original's tree.

#include <vector>

namespace engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : unsigned {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchorMinX = 1u << 3,
  AnchorMinY = 1u << 4,
  AnchorMaxX = 1u << 5,
  AnchorMaxY = 1u << 6,
  SizeDeltaX = 1u << 7,
  SizeDeltaY = 1u << 8,
  PivotX = 1u << 9,
  PivotY = 1u << 10,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

class DrivenRectTransformTracker {
 public:
  DrivenRectTransformTracker() = default;
  DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
  DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) {
    Clear();
    return *this;
  }

  void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect) _entries.push_back({driver, rect, properties});
  }
  void Clear() { _entries.clear(); }
  // Whether every one of the properties is driven on that rectangle.
  bool Drives(const RectTransform* rect, DrivenTransformProperties properties) const {
    unsigned want = static_cast<unsigned>(properties), have = 0;
    for (const Entry& e : _entries)
      if (e.rect == rect) have |= static_cast<unsigned>(e.properties);
    return want != 0 && (have & want) == want;
  }
  int count() const { return static_cast<int>(_entries.size()); }

 private:
  struct Entry {
    const Object* driver;
    const RectTransform* rect;
    DrivenTransformProperties properties;
  };
  std::vector<Entry> _entries;
};

}  // namespace engine
