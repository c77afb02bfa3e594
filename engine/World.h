#pragma once
// Engine-internal bookkeeping shared by the object model and the frame loop: the list of
// live components in creation order, pending destroys, and memory awaiting release.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class World {
 public:
  // Components in creation order. Slots of removed ones are null until Compact().
  static void Register(Component* component);
  static void Unregister(Component* component);
  static std::vector<Component*>& Components();
  static void Compact();

  // Components waiting for Start.
  static void QueueStart(Component* component);
  static void RunStarts();

  // Runs `callback` on `component`, logging an escaping exception with the object's name.
  static void Call(Component* component, const char* callbackName, const std::function<void()>& callback);
  // The same without a std::function, for the callbacks run on every activation.
  template <class C, class F>
  static void Guarded(C* component, const char* callbackName, F&& callback) {
    try {
      callback();
    } catch (const std::exception& ex) {
      LogException(component, callbackName, ex.what());
    } catch (...) {
      LogException(component, callbackName, "unknown error");
    }
  }
  static void LogException(const Object* where, const char* what, const std::string& message);

  static void QueueDestroy(Object* object, float delaySeconds);
  static void RunDeferredDestroys(float deltaTime);
  static void DestroyNow(Object* object);
  static void Bury(std::unique_ptr<Object> object);
  static void FreeBuried();
  // While held, FreeBuried frees nothing, so that a walk holding raw pointers can still ask an
  // object that a callback destroyed whether it is gone. Nests.
  static void HoldFrees();
  static void ReleaseFrees();

  static void Clear();

  // Counts changes of what the frame's walks see: parents and sibling order, activation,
  // components added, enabled, disabled or destroyed. Caches built from a walk are good while
  // it stays the same.
  static std::uint64_t HierarchyVersion();
  // `at` is where it happened: the transform moved, (de)activated or whose components changed;
  // none when unknown.
  static void HierarchyChanged(const Transform* at = nullptr);
  // Counts the hierarchy changes canvases and rectangles can see: those at or under a
  // RectTransform or a canvas, those of unknown place, and canvases enabled or disabled. World
  // objects parked and shown elsewhere leave it alone.
  static std::uint64_t UIHierarchyVersion();
  // A canvas was added to an object without a RectTransform: from now on changes look for
  // canvases among each ancestor's components too.
  static void CanvasOnPlainTransform();
  // Counts changes of which components the per-frame callbacks may reach once they are enabled
  // and active: a component started, dying or found to lack a callback, the registry compacted
  // or cleared. Hierarchy and activation changes leave it alone.
  static std::uint64_t RunVersion() { return s_runVersion; }
  static void RunStateChanged() { ++s_runVersion; }
  // For one per-frame callback (Component::FIXED_UPDATE, UPDATE or LATE_UPDATE), a bit per
  // registry slot: set while the slot holds a started component that is not dying, not known
  // to lack the callback and not idle in it. Kept as those change, so a frame finds its callbacks without a walk
  // of the whole registry.
  static const std::vector<std::uint64_t>& Listed(std::uint8_t callback);
  // Clears the component's bits for the given callbacks (it is dying or lacks them).
  static void Unlist(Component* component, std::uint8_t callbacks);
  // Sets the bits a started, living component should have again (a callback woke).
  static void Relist(Component* component);

 private:
  static inline std::uint64_t s_runVersion = 1;
};

}  // namespace engine
