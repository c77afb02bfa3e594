#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy
// (parent, ordered children). World values are derived from the local ones.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/NotCopied.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT_KIND(Transform, Transform)
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;
  // A copy keeps the local values and has no parent and no children.
  Transform(const Transform& other) = default;
  ~Transform() override = default;

  Transform* parent() const { return _parent; }
  // worldPositionStays keeps the world position, rotation and (as far as possible) scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;  // throws std::out_of_range
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a "a/b" path below this one; inactive children included.
  Transform* Find(const std::string& nameOrPath) const;
  void DetachChildren();

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& value);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& value);
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& value);
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Scale in world space, ignoring skew from rotated parents.
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  void Translate(const Vector3& delta) { SetPosition(position() + delta); }
  void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 forward() const { return rotation() * Vector3::forward; }

  Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(const Vector3& local) const { return localToWorldMatrix().MultiplyVector(local); }
  Vector3 InverseTransformVector(const Vector3& world) const { return worldToLocalMatrix().MultiplyVector(world); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

 protected:
  // Called after this transform's local values or parent changed (not for ancestors' moves).
  virtual void OnTransformChanged() {}
  void MarkWorldDirty();

 public:
  // Engine bookkeeping: hierarchy edits without lifecycle or world-position handling.
  void InsertChild(Transform* child, int index);
  void RemoveChild(Transform* child);

 private:

  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one;
  NotCopied<Transform*> _parent{nullptr};
  NotCopied<std::vector<Transform*>> _children;
  // The matrices are read only behind their flags, so a copy works them out afresh.
  mutable Matrix4x4 _localToWorld = Matrix4x4::identity;
  mutable NotCopied<bool> _worldDirty{true};
  // The inverse, worked out once per new _localToWorld (pointer raycasts ask every frame).
  mutable Matrix4x4 _worldToLocal = Matrix4x4::identity;
  mutable NotCopied<bool> _inverseDirty{true};
  // The world position, read far more often than the matrix (pieces' draw order, faces). Marked
  // with every world mark, also on a transform whose matrix is still to be worked out: a clean
  // position means every ancestor's matrix is clean, so a move above marks it again.
  mutable Vector3 _position;
  mutable NotCopied<bool> _positionDirty{true};
};

}  // namespace engine

// Component's query shortcuts need the whole GameObject.
#include "engine/GameObject.h"
