#pragma once
// Base of everything that lives in a scene, and the weak handle that outlives it.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every handle to it; flips once, when the object is destroyed.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object();
  Object(const Object& other);             // a copy is a new object with its own life
  Object& operator=(const Object& other);  // keeps this object's identity
  virtual ~Object();

  std::string name;

  int GetInstanceID() const { return _instanceId; }
  // True once destruction has completed (end of frame, or an immediate destroy).
  bool IsDestroyed() const { return !_life->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return _life; }

  // Called by the owner when the object dies; handles answer null from then on.
  void MarkDestroyed() { _life->alive = false; }

 private:
  int _instanceId;
  std::shared_ptr<ObjectLife> _life;
};

// A weak handle to an Object (or subclass): answers null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  void Reset(T* object = nullptr) {
    _object = object;
    _life = object ? static_cast<const Object*>(object)->Life() : nullptr;
  }
  T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The raw pointer even when gone; only for identity comparisons and remapping.
  T* Unchecked() const { return _object; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _object = nullptr;
  std::shared_ptr<ObjectLife> _life;
};

// Null-safe "is it still there" for raw pointers and handles alike.
inline bool Alive(const Object* object) { return object && !object->IsDestroyed(); }
template <class T>
bool Alive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace engine
