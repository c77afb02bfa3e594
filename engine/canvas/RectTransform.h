#pragma once
// A transform that places a rectangle inside its parent's rectangle: anchors (fractions of the
// parent), a pivot (fraction of itself), a size delta and an anchored position (pivot from the
// anchor reference point). The local position follows from these; moving the transform by its
// position instead updates the anchored position. Under a screen-space canvas, world units are
// screen pixels.

#include <array>
#include <cstdint>

#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT_KIND(RectTransform, RectTransform)
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  // A copy keeps the local layout values; it starts without a parent.
  RectTransform(const RectTransform& other) = default;
  ~RectTransform() override = default;

  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 value);
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 value);
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 value);
  Vector2 anchoredPosition() const {
    EnsureSynced();
    return _anchoredPosition;
  }
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, localPosition().z}; }
  void SetAnchoredPosition3D(const Vector3& value);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const { return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one - _pivot); }
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space: the pivot at the origin.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  // True when the world point lies inside the rectangle.
  bool ContainsWorldPoint(const Vector3& world) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors on one edge of the parent, then an inset from that edge and a size along it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle, or an empty one at the origin when the parent is not a RectTransform.
  Rect parentRect() const;
  // Places the rectangle again if it was attached to a parent without being told (new
  // objects and copies); reads do this by themselves, the canvas update does it for all.
  void EnsureSynced() const;
  // Counts changes of any rectangle's anchors, pivot or size: layouts and rectangles read since
  // are current while it stays the same (with the hierarchy).
  static std::uint64_t SizeVersion() { return s_sizeVersion; }

 protected:
  void OnTransformChanged() override;

 private:
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
  Vector2 _anchoredPosition;
  NotCopied<bool> _syncing{false};
  // What the local position was last derived from.
  NotCopied<const Transform*> _layoutParent{nullptr};
  Vector3 _lastLocalPosition;
  Vector2 _lastSize{100.f, 100.f};
  // rect() as last worked out, and the versions it was worked out at (read only behind them).
  mutable Rect _rect;
  mutable NotCopied<std::uint64_t> _rectSizeVersion{0};
  mutable NotCopied<std::uint64_t> _rectHierarchyVersion{0};
  static inline std::uint64_t s_sizeVersion = 1;
  static void SizeChanged() { ++s_sizeVersion; }

  Vector2 AnchorReference(const Rect& parent) const;
  // Re-derives the local position from the anchored position (and tells whoever cares when
  // the size changed).
  void Apply(Vector2 oldSize);
  void ParentRectChanged();
  void NotifySizeChanged();
  void Remember();
};

}  // namespace engine
