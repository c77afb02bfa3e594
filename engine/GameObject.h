#pragma once
// A named object in a scene: owns its components, the first of which is its Transform.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Created active, under `parent` (in the parent's scene) or as a root of the active scene.
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  template <class TTransform = Transform>
    requires std::is_base_of_v<Transform, TTransform>
  static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
    return CreateWithTransform(name, std::make_unique<TTransform>(), parent);
  }
  static GameObject* CreateWithTransform(const std::string& name, std::unique_ptr<Transform> transform,
                                         Transform* parent);

  // An active object by name, or by "a/b/c" path from a root; nullptr when none.
  static GameObject* Find(const std::string& nameOrPath);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Transform* transform() const { return _transform; }
  Scene* scene() const { return _scene; }
  int layer = 0;
  std::string tag = "Untagged";
  bool CompareTag(const std::string& value) const { return tag == value; }

  void SetActive(bool active);
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }

  template <class T, class... A>
    requires std::is_base_of_v<Component, T>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AddComponentInstance(std::move(owned));
    return raw;
  }
  // Attaches an already built component and runs its lifecycle as AddComponent does.
  Component* AddComponentInstance(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (c->IsDestroyed()) continue;
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
      if (c->IsDestroyed()) continue;
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  // This object first, then its descendants depth first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go = this; go;) {
      if (includeInactive || go->_activeInHierarchy) {
        if (T* t = go->GetComponent<T>()) return t;
      }
      Transform* p = go->_transform->parent();
      go = p ? p->gameObject() : nullptr;
    }
    return nullptr;
  }

  // All components in order, the transform first; includes ones pending destruction.
  std::vector<Component*> components() const;
  // The same without a copy, for walks that run every frame; not to be kept across changes.
  const std::vector<std::unique_ptr<Component>>& componentList() const { return _components; }
  int componentCount() const { return static_cast<int>(_components.size()); }

  // Engine bookkeeping.
  // An object whose components get no callbacks until RefreshActiveInHierarchy (copying).
  static GameObject* CreateShell(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent,
                                 bool activeSelf);
  bool destroying() const { return _destroying; }
  void SetDestroying() { _destroying = true; }
  void SetScene(Scene* scene) { _scene = scene; }
  void RemoveComponentNow(Component* component);
  // Re-derives activeInHierarchy for this subtree and runs Awake/OnEnable/OnDisable as needed.
  void RefreshActiveInHierarchy();
  void ActivateComponent(Component* component);
  void DeactivateComponent(Component* component);

 private:
  friend class Scene;
  friend class SceneManager;
  GameObject(const std::string& name, std::unique_ptr<Transform> transform);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components) {
      if (c->IsDestroyed()) continue;
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    for (Transform* child : _transform->children()) {
      child->gameObject()->CollectInChildren(out, includeInactive);
    }
  }

  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  int _sceneSlot = -1;
};

// Here rather than in Component.h, which cannot see the whole GameObject; asked every frame.
inline Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

template <class T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
