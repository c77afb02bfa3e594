#pragma once
// A component that fires a script event with its scene object when the engine notifies it.
// Each notification has its own subclass (ScriptHookUpdate, ...); scripts install them by
// event name through the static helpers, e.g.
//   ScriptHook.SetHook(GameObject.Find("Board"), "Update", (GameObject go) => { ... });
// Callbacks run in the global script context, whoever installed them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/ScriptEvent.h"

namespace engine {
class GameObject;
}

namespace ZibScript {

class ScriptHook : public engine::Component {
 public:
  // The object's live hook component for the event, added when missing and `create` holds.
  // Throws ScriptError "Invalid Hook eventName <name>" for a name that is not a hook event.
  static ScriptHook* GetHook(engine::GameObject* target, const std::string& eventName, bool create);
  // The event then calls exactly this function.
  static void SetHook(engine::GameObject* target, const std::string& eventName, std::shared_ptr<ICallable> callable);
  static void AddHook(engine::GameObject* target, const std::string& eventName, std::shared_ptr<ICallable> callable);
  // Takes out one occurrence; adds no component when the object has none.
  static void RemoveHook(engine::GameObject* target, const std::string& eventName, const std::shared_ptr<ICallable>& callable);
  // Destroys that event's hook component at once.
  static void ClearHook(engine::GameObject* target, const std::string& eventName);
  // Destroys every hook component of the object at once, and of all objects below it when
  // `recursive` holds.
  static void ClearHooks(engine::GameObject* target, bool recursive);

  // Fires the event with the scene object; an error is logged and the hook stays.
  void CallEvent();

  // The event names, in table order.
  static std::vector<std::string> EventNames();

 protected:
  ScriptHook() = default;
  ScriptHook(const ScriptHook&) = default;

 private:
  struct HookType {
    std::string eventName;
    std::function<ScriptHook*(engine::GameObject*)> find;  // the first live one, or null
    std::function<ScriptHook*(engine::GameObject*)> add;
  };
  static const std::vector<HookType>& HookTypes();

  ScriptEvent _event;
};

}  // namespace ZibScript
