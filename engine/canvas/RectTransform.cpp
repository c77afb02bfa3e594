/*
 * Keeps the anchored layout values and the plain local position in step, in both directions.
 * Setters change a field and call Apply, which derives the local position; OnTransformChanged
 * derives the anchored position when the transform was moved directly. Size changes travel through
 * NotifySizeChanged to UI components and child rectangles. rect() is cached against version
 * counters, so a changed anchor, pivot or size must be followed by SizeChanged before the
 * rectangle is read again.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

void RectTransform::Remember() {
  // Has to precede rect(), which calls EnsureSynced; with the old parent still recorded that would
  // lead through Apply back here.
  _layoutParent = parent();
  _lastLocalPosition = localPosition();
  _lastSize = rect().size();
}

void RectTransform::EnsureSynced() const {
  if (_syncing || parent() == _layoutParent) return;
  auto* self = const_cast<RectTransform*>(this);
  self->_layoutParent = parent();
  // Attached without a SetParent: the local values stay, as for a copy placed under a parent.
  self->Apply(_lastSize);
}

Rect RectTransform::parentRect() const {
  auto* p = ComponentCast<RectTransform>(parent());
  return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
  EnsureSynced();
  // Read for every graphic and layout each frame, and each read climbs to the root.
  const std::uint64_t hierarchy = World::UIHierarchyVersion();
  // The size counter is shared by all rectangles, so a change to any ancestor is noticed without
  // tracking which one it was.
  if (_rectSizeVersion == s_sizeVersion && _rectHierarchyVersion == hierarchy) return _rect;
  Rect pr = parentRect();
  // Anchors 0 to 1 in a parent 300 wide with sizeDelta -20 give 280; with equal anchors the size
  // is sizeDelta alone.
  Vector2 size = Vector2::Scale(pr.size(), _anchorMax - _anchorMin) + _sizeDelta;
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  _rectSizeVersion = s_sizeVersion;
  _rectHierarchyVersion = hierarchy;
  return _rect;
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  // The pivot picks a point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which in a
  // parent spanning -200 to 200 is -40.
  Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return p.position() + Vector2::Scale(p.size(), anchor);
}

void RectTransform::Apply(Vector2 oldSize) {
  Vector2 ref = AnchorReference(parentRect());
  // Makes OnTransformChanged ignore this write, which would otherwise be taken for an outside move
  // and overwrite the anchored position.
  _syncing = true;
  SetLocalPosition({ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, localPosition().z});
  _syncing = false;
  Remember();
  if (!(_lastSize == oldSize)) NotifySizeChanged();
}

void RectTransform::NotifySizeChanged() {
  if (GameObject* go = gameObject()) {
    for (UIBehaviour* b : go->GetComponents<UIBehaviour>()) b->OnRectTransformDimensionsChange();
  }
  // Each child re-places itself, but passes the news further down only if its own size changed
  // too.
  for (Transform* child : children()) {
    if (auto* rt = ComponentCast<RectTransform>(child)) rt->ParentRectChanged();
  }
}

void RectTransform::ParentRectChanged() {
  // The parent's rectangle moved under us: keep the anchored position, as layouts expect.
  Vector2 ref = AnchorReference(parentRect());
  _syncing = true;
  SetLocalPosition({ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, localPosition().z});
  _syncing = false;
  Vector2 old = _lastSize;
  Remember();
  // Only a stretched rectangle changes size with its parent.
  if (!(old == _lastSize)) NotifySizeChanged();
}

void RectTransform::OnTransformChanged() {
  if (_syncing) return;
  Vector3 lp = localPosition();
  // An unchanged local position tells this case from a reparenting that kept the world position,
  // which is handled below.
  if (parent() != _layoutParent && lp == _lastLocalPosition) {
    // A new parent with the local values kept: keep the anchored position too.
    _layoutParent = parent();
    Apply(_lastSize);
    return;
  }
  // Moved through the plain transform (position, a tween, a new parent keeping the world
  // position): the anchored position follows the local position.
  Vector2 old = _lastSize;
  _layoutParent = parent();
  Vector2 ref = AnchorReference(parentRect());
  // Inverse of Apply: a reference at -40 and a local x of 10 give an anchored x of 50.
  _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
  Remember();
  if (!(old == _lastSize)) NotifySizeChanged();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // Taken before the field changes, as Apply needs the old size to see whether to notify.
  Vector2 old = rect().size();
  _anchorMin = value;
  // Must come before Apply, whose Remember would otherwise read the cached rectangle made from the
  // old anchors.
  SizeChanged();
  Apply(old);
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Vector2 old = rect().size();
  _anchorMax = value;
  SizeChanged();
  Apply(old);
}

void RectTransform::SetPivot(Vector2 value) {
  Vector2 old = rect().size();
  _pivot = value;
  SizeChanged();
  // The pivot does not affect the size, so Apply notifies nobody and the children have to be
  // reached separately.
  Apply(old);
  // Children are placed from our rectangle's corner, which the pivot moves.
  for (Transform* child : children()) {
    if (auto* rt = ComponentCast<RectTransform>(child)) rt->ParentRectChanged();
  }
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Vector2 old = rect().size();
  _sizeDelta = value;
  SizeChanged();
  Apply(old);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  _anchoredPosition = value;
  // Moving leaves the size alone, so the current size is passed and no notification follows.
  Apply(rect().size());
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  _anchoredPosition = {value.x, value.y};
  Vector2 ref = AnchorReference(parentRect());
  // Done without Apply because z is written too, and Apply would keep the old one.
  _syncing = true;
  SetLocalPosition({ref.x + value.x, ref.y + value.y, value.z});
  _syncing = false;
  Remember();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  Vector2 old = rect().size();
  // Moves the lower-left corner while the upper-right stays: an offset of 10 with pivot 0.5 takes
  // 10 off the size and moves the pivot by 5.
  _sizeDelta -= offset;
  SizeChanged();
  _anchoredPosition += Vector2::Scale(offset, Vector2::one - _pivot);
  Apply(old);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  Vector2 old = rect().size();
  // The mirror case: the size grows by the offset and the pivot moves by its own fraction of it,
  // leaving the lower-left corner in place.
  _sizeDelta += offset;
  SizeChanged();
  _anchoredPosition += Vector2::Scale(offset, _pivot);
  Apply(old);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.f};
  corners[1] = {r.xMin(), r.yMax(), 0.f};
  corners[2] = {r.xMax(), r.yMax(), 0.f};
  corners[3] = {r.xMax(), r.yMin(), 0.f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  const Matrix4x4& m = localToWorldMatrix();
  for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
}

bool RectTransform::ContainsWorldPoint(const Vector3& world) const {
  Matrix4x4 inv = worldToLocalMatrix();
  // Testing in local space covers rotation and scale. Depth is ignored, and points on the edges
  // count as inside.
  Vector3 local = inv.MultiplyPoint3x4(world);
  Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 delta = _sizeDelta;
  Rect pr = parentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  // Solves rect()'s size formula for sizeDelta: size 150 with anchors 0.25 to 0.75 in a parent of
  // 400 gives 150 - 200 = -50.
  delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.f : 0.f;
  Vector2 aMin = _anchorMin, aMax = _anchorMax, sd = _sizeDelta, ap = _anchoredPosition;
  aMin[axis] = anchor;
  aMax[axis] = anchor;
  sd[axis] = size;
  // With inset 10, size 100 and pivot 0.5, Left gives 60 and Right gives -60. The other axis keeps
  // its values.
  ap[axis] = fromEnd ? -inset - size * (1.f - _pivot[axis]) : inset + size * _pivot[axis];
  Vector2 old = rect().size();
  // All fields are written before one SizeChanged and one Apply, so listeners don't see a
  // half-changed rectangle.
  _anchorMin = aMin;
  _anchorMax = aMax;
  _sizeDelta = sd;
  SizeChanged();
  _anchoredPosition = ap;
  Apply(old);
}

}  // namespace engine
