#pragma once
// Base of a scene singleton: Instance() finds the component when none is registered, and a
// second one removes its own object.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance while it lives; otherwise the first active T of the loaded
  // scenes, remembered. A weak handle, so a destroyed instance is never handed out.
  static T* Instance() {
    if (T* current = _instance.Get()) return current;
    _instance.Reset(engine::FindObjectOfType<T>());
    return _instance.Get();
  }

  void Awake() override {
    // Compared by identity: when Instance() found and cached this very component before its
    // creation step ran, it must stay, not destroy itself as its own duplicate.
    T* current = _instance.Get();
    if (current && current != static_cast<T*>(this)) {
      engine::Log::Error("WARNING: More than one instance of singleton " + gameObject()->name + " in the scene");
      engine::Destroy(gameObject());
      return;
    }
    _instance.Reset(static_cast<T*>(this));
  }

 protected:
  static inline engine::Ref<T> _instance;
};
