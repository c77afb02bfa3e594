#pragma once
// Base of everything attached to a GameObject. Lifecycle callbacks are called by the frame
// loop in this order: Awake (when the object is first active), OnEnable, Start (before the
// first update), FixedUpdate, Update, LateUpdate; OnDisable and OnDestroy on the way out.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/NotCopied.h"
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

// Bits for the component types that the frame's walks look for on every object: a query for
// one of these types tests a bit instead of a dynamic_cast.
namespace ComponentKind {
constexpr std::uint32_t Transform = 1u << 0;
constexpr std::uint32_t RectTransform = 1u << 1;
constexpr std::uint32_t Renderer = 1u << 2;
constexpr std::uint32_t ParticleSystem = 1u << 3;
constexpr std::uint32_t Canvas = 1u << 4;
constexpr std::uint32_t Graphic = 1u << 5;
constexpr std::uint32_t TextLabel = 1u << 6;
constexpr std::uint32_t LayoutGroup = 1u << 7;
constexpr std::uint32_t LayoutElement = 1u << 8;
constexpr std::uint32_t CanvasGroup = 1u << 9;
constexpr std::uint32_t SortingGroup = 1u << 10;
constexpr std::uint32_t UIBehaviour = 1u << 11;
constexpr std::uint32_t LayoutSource = 1u << 12;  // implements ILayoutElement
constexpr std::uint32_t FullScreenBlur = 1u << 13;
constexpr std::uint32_t CanvasScaler = 1u << 14;
// Free for the game's own types that it asks every piece for.
constexpr std::uint32_t Game0 = 1u << 24;
constexpr std::uint32_t Game1 = 1u << 25;
constexpr std::uint32_t Game2 = 1u << 26;
constexpr std::uint32_t Game3 = 1u << 27;
constexpr std::uint32_t Game4 = 1u << 28;
}  // namespace ComponentKind

// In the body of a class with a kind bit (before its members, like ENGINE_COMPONENT): sets the
// bit for the class and everything derived from it, and lets queries for exactly this class use
// it. Derived classes without a bit of their own are still found by dynamic_cast.
#define ENGINE_COMPONENT_KIND(ClassName, Kind)                                \
 public:                                                                      \
  static constexpr std::uint32_t KIND = ::engine::ComponentKind::Kind;        \
  using KindOwner = ClassName;                                                \
                                                                              \
 private:                                                                     \
  ::engine::Component::KindMark _kindMark##ClassName{this, KIND};

class Component : public Object {
 public:
  Component() = default;
  // A copy is detached: no object, no lifecycle yet, same enabled flag.
  Component(const Component& other) = default;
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
  // The frame loop stops calling a per-frame callback once it reaches one of these empty
  // defaults, so an override must not call them.
  virtual void FixedUpdate() { DefaultReached(FIXED_UPDATE); }
  virtual void Update() { DefaultReached(UPDATE); }
  virtual void LateUpdate() { DefaultReached(LATE_UPDATE); }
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
    // Per-frame callbacks (FIXED_UPDATE, UPDATE, LATE_UPDATE) known to be the empty defaults.
    std::uint8_t emptyCallbacks = 0;
    // Per-frame callbacks the component said have nothing to do until it wakes them.
    std::uint8_t idleCallbacks = 0;
  };
  static constexpr std::uint8_t FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4;
  LifeState& State() { return _state; }
  const LifeState& State() const { return _state; }
  void Attach(GameObject* owner);
  std::uint32_t kinds() const { return _kinds; }

 protected:
  // A per-frame callback that would return at once may leave the frame loop until woken. The
  // loop may still call it (after a run-state change), so it must stay a no-op while idle.
  // Waking one during a pass makes the rest of the pass walk the registry whole, so a callback
  // woken ahead of its turn still runs this frame.
  void IdleCallback(std::uint8_t callback);
  void WakeCallback(std::uint8_t callback);

  // Sets its bit in every constructor of the class that holds it; a copy has its bits already,
  // from the Component base.
  struct KindMark {
    KindMark(Component* owner, std::uint32_t kind) { owner->_kinds |= kind; }
    KindMark(const KindMark&) {}
    KindMark& operator=(const KindMark&) { return *this; }
  };

 private:
  void DefaultReached(std::uint8_t callback);

  NotCopied<GameObject*> _gameObject{nullptr};
  std::uint32_t _kinds = 0;
  bool _enabled = true;
  NotCopied<LifeState> _state;
};

// c as a T, or null: a bit test for the types with a kind bit of their own, else dynamic_cast.
template <class T>
constexpr bool HasOwnKind = requires {
  T::KIND;
  typename T::KindOwner;
  requires std::is_same_v<typename T::KindOwner, T>;
};

template <class T>
T* ComponentCast(Component* c) {
  if constexpr (HasOwnKind<T>) {
    return c && (c->kinds() & T::KIND) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine

// The query shortcuts above are defined in GameObject.h, reached through Transform.h.
#include "engine/Transform.h"
