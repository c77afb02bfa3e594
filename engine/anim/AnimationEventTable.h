#pragma once
// The methods that animation events may call, by name and component type. An event goes to
// every active, enabled component on the animated object whose type registered its name.

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Component;
class GameObject;

class AnimationEventTable {
 public:
  using Handler = std::function<bool(Component&, const AnimationEvent&)>;

  template <class T>
  static void Register(const std::string& function, void (T::*method)()) {
    Add(function, [method](Component& c, const AnimationEvent&) { return Call<T>(c, [&](T& t) { (t.*method)(); }); });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(float)) {
    Add(function, [method](Component& c, const AnimationEvent& e) {
      return Call<T>(c, [&](T& t) { (t.*method)(e.floatParameter); });
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(int)) {
    Add(function, [method](Component& c, const AnimationEvent& e) {
      return Call<T>(c, [&](T& t) { (t.*method)(e.intParameter); });
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(const std::string&)) {
    Add(function, [method](Component& c, const AnimationEvent& e) {
      return Call<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
    });
  }
  template <class T>
  static void Register(const std::string& function, std::function<void(T&, const AnimationEvent&)> handler) {
    Add(function, [handler](Component& c, const AnimationEvent& e) {
      return Call<T>(c, [&](T& t) { handler(t, e); });
    });
  }

  // Calls the event on the object's components; returns how many received it and logs a
  // warning when none did.
  static int Dispatch(GameObject* target, const AnimationEvent& event);
  static void Unregister(const std::string& function);

 private:
  static void Add(const std::string& function, Handler handler);
  template <class T, class F>
  static bool Call(Component& c, F&& f) {
    T* t = dynamic_cast<T*>(&c);
    if (!t) return false;
    f(*t);
    return true;
  }
};

}  // namespace engine
