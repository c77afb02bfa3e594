/*
 * Keeps the parent and child links and works out world placement from local values on demand. A
 * setter writes the local value, marks the cached matrices here and below dirty, then calls
 * OnTransformChanged; the next read walks up through the parents and refills only what is stale.
 * SetParent is the full move between parents, roots and scenes, with InsertChild and RemoveChild
 * as its lower-level steps.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->_parent) t = t->_parent;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return _children[static_cast<std::size_t>(index)];
}

void Transform::InsertChild(Transform* child, int index) {
  index = std::clamp(index, 0, childCount());
  _children.insert(_children.begin() + index, child);
  child->_parent = this;
  // Reported once the child is linked; RemoveChild reports its own child before unlinking it, so
  // in both cases the child still hangs under this parent.
  World::HierarchyChanged(child);
  child->MarkWorldDirty();
}

void Transform::RemoveChild(Transform* child) {
  World::HierarchyChanged(child->_parent == this ? child : this);
  // From the back: a pool hands out the child it took in last.
  auto it = std::find(_children.rbegin(), _children.rend(), child);
  // A reverse iterator's base() is one element further on, so std::next(it).base() is the forward
  // iterator to the child itself.
  if (it != _children.rend()) _children.erase(std::next(it).base());
  child->_parent = nullptr;
  child->MarkWorldDirty();
}

int Transform::GetSiblingIndex() const {
  if (_parent) {
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
  }
  GameObject* go = gameObject();
  return go && go->scene() ? go->scene()->RootIndex(go) : 0;
}

void Transform::SetSiblingIndex(int index) {
  World::HierarchyChanged(this);
  if (_parent) {
    Transform* p = _parent;
    auto it = std::find(p->_children.begin(), p->_children.end(), this);
    if (it == p->_children.end()) return;
    p->_children.erase(it);
    // Counted after the erase: with three siblings two remain, so 3 becomes 2, the end.
    // SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, p->childCount());
    p->_children.insert(p->_children.begin() + index, this);
    return;
  }
  GameObject* go = gameObject();
  if (!go || !go->scene()) return;
  go->scene()->RemoveRoot(go);
  go->scene()->InsertRoot(go, index);
}

void Transform::SetAsLastSibling() {
  int count = _parent ? _parent->childCount() : (gameObject() && gameObject()->scene() ? gameObject()->scene()->rootCount() : 0);
  SetSiblingIndex(count);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  GameObject* go = gameObject();
  if (!go) throw std::logic_error("Transform has no GameObject");
  if (newParent && !Alive(newParent)) throw std::invalid_argument("Parent transform is destroyed");
  // IsChildOf is true for the transform itself, so making it its own parent is refused here too; a
  // loop would keep root() from ending.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make '" + go->name + "' a child of its own descendant '" + newParent->gameObject()->name + "'");
    return;
  }
  // Only a move that keeps the world placement needs it.
  const Vector3 worldPosition = worldPositionStays ? position() : Vector3();
  const Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion::identity;
  const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3();

  // The world values above depend on the old parent, so they are read before this unlinking.
  // Ownership moves next, and the new link comes last because MoveSubtreeToScene leaves roots and
  // parents to its caller.
  if (_parent) {
    _parent->RemoveChild(this);
  } else if (go->scene()) {
    go->scene()->RemoveRoot(go);
  }
  Scene* target = newParent ? newParent->gameObject()->scene() : go->scene();
  if (target && target != go->scene()) SceneManager::MoveSubtreeToScene(go, target);
  if (newParent) {
    newParent->InsertChild(this, newParent->childCount());
  } else if (target) {
    target->InsertRoot(go, target->rootCount());
  }

  if (worldPositionStays) {
    if (newParent) {
      _localPosition = newParent->InverseTransformPoint(worldPosition);
      _localRotation = Quaternion::Inverse(newParent->rotation()) * worldRotation;
      Vector3 ps = newParent->lossyScale();
      // Divided per axis: world scale 2 under a parent scale of 4 gives 0.5. Where the parent's
      // scale is 0 the division is skipped and the world value stored as it is.
      _localScale = Vector3(ps.x != 0.f ? worldScale.x / ps.x : worldScale.x, ps.y != 0.f ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0.f ? worldScale.z / ps.z : worldScale.z);
    } else {
      _localPosition = worldPosition;
      _localRotation = worldRotation;
      _localScale = worldScale;
    }
  }
  // The fields were written directly, without the setters, so the mark and the notification are
  // made here, once for all three.
  MarkWorldDirty();
  OnTransformChanged();
  go->RefreshActiveInHierarchy();
}

// Goes down one level per name and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. Empty parts are skipped, so "a//b" finds
// the same as "a/b".
Transform* Transform::Find(const std::string& nameOrPath) const {
  const Transform* current = this;
  std::size_t start = 0;
  while (start <= nameOrPath.size()) {
    std::size_t slash = nameOrPath.find('/', start);
    if (slash == std::string::npos) slash = nameOrPath.size();
    if (slash > start) {
      const std::string part = nameOrPath.substr(start, slash - start);
      const Transform* next = nullptr;
      for (Transform* child : current->_children) {
        if (child->gameObject() && child->gameObject()->name == part) {
          next = child;
          break;
        }
      }
      if (!next) return nullptr;
      current = next;
    }
    start = slash + 1;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
  // SetParent removes each child from _children, so the loop runs over a copy.
  std::vector<Transform*> copy = _children;
  for (Transform* child : copy) child->SetParent(nullptr, true);
}

void Transform::MarkWorldDirty() {
  // Has to stand before the early return, or a position read while this matrix was still dirty
  // would survive the next move.
  _positionDirty = true;
  if (_worldDirty) return;  // a dirty transform's descendants are dirty already
  _worldDirty = true;
  for (Transform* child : _children) child->MarkWorldDirty();
}

void Transform::SetLocalPosition(const Vector3& value) {
  _localPosition = value;
  MarkWorldDirty();
  OnTransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
  _localRotation = value;
  MarkWorldDirty();
  OnTransformChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
  _localScale = value;
  MarkWorldDirty();
  OnTransformChanged();
}

Vector3 Transform::position() const {
  if (!_parent) return _localPosition;
  if (_positionDirty) {
    _position = _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition);
    _positionDirty = false;
  }
  return _position;
}

void Transform::SetPosition(const Vector3& world) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  if (!_parent) return _localRotation;
  return _parent->rotation() * _localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
  if (!_parent) return _localScale;
  return Vector3::Scale(_parent->lossyScale(), _localScale);
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation) {
  // Both fields are written before the one notification, so OnTransformChanged sees the pair
  // complete.
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
  _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * worldRotation : worldRotation;
  MarkWorldDirty();
  OnTransformChanged();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (_worldDirty) {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    // The recursion brings the parent's matrix up to date first, which keeps the rule that
    // MarkWorldDirty's early return needs: no clean matrix below a dirty one.
    _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldDirty = false;
    _inverseDirty = true;
  }
  return _localToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // Called before the flag is looked at, since rebuilding the forward matrix is what sets
  // _inverseDirty; the other way round a stale inverse could be returned.
  const Matrix4x4& forward = localToWorldMatrix();
  if (_inverseDirty) {
    _worldToLocal = forward.inverse();
    _inverseDirty = false;
  }
  return _worldToLocal;
}

}  // namespace engine
