#pragma once
// Base of everything attached to a GameObject. Lifecycle callbacks are called by the frame
// loop in this order: Awake (when the object is first active), OnEnable, Start (before the
// first update), FixedUpdate, Update, LateUpdate; OnDisable and OnDestroy on the way out.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class CloneMap;
class GameObject;
class Transform;

// Place in the class body of every concrete component: copying for templates goes through
// the copy constructor.
#define ENGINE_COMPONENT(ClassName)                                       \
 public:                                                                  \
  std::unique_ptr<::engine::Component> Clone() const override {           \
    return std::make_unique<ClassName>(*this);                            \
  }                                                                       \
                                                                          \
 private:

class Component : public Object {
 public:
  Component() = default;
  // A copy is detached: no object, no lifecycle yet, same enabled flag.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool CompareTag(const std::string& tag) const;

  // Shortcuts to the same queries on gameObject() (defined in GameObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Runs the routine at once up to its first wait; empty handle when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on each copy after a whole tree was copied; point references into the original
  // tree at their copies here.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

  // Engine bookkeeping, used by GameObject and the frame loop.
  struct LifeState {
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool started = false;
    bool destroying = false;     // end-of-life callbacks running or done
    int registryIndex = -1;
    int routineCount = 0;
  };
  LifeState& State() { return _state; }
  const LifeState& State() const { return _state; }
  void Attach(GameObject* owner);

 private:
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  LifeState _state;
};

}  // namespace engine

// The query shortcuts above are defined in GameObject.h, reached through Transform.h.
#include "engine/Transform.h"
