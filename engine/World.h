#pragma once
// Engine-internal bookkeeping shared by the object model and the frame loop: the list of
// live components in creation order, pending destroys, and memory awaiting release.

#include <cstdint>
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
  static void LogException(const Object* where, const char* what, const std::string& message);

  static void QueueDestroy(Object* object, float delaySeconds);
  static void RunDeferredDestroys(float deltaTime);
  static void DestroyNow(Object* object);
  static void Bury(std::unique_ptr<Object> object);
  static void FreeBuried();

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

 private:
  static inline std::uint64_t s_runVersion = 1;
};

}  // namespace engine
