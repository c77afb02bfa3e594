/*
 * Maps event names to hook component classes and manages those components on scene objects. The
 * static helpers go through GetHook, which looks the name up in the HookTypes() table and finds or
 * adds the component; ClearHooks instead gathers hooks of every kind. Each component owns one
 * ScriptEvent, filled by SetHook and AddHook. When the engine notifies a component, its override
 * calls CallEvent, which passes the scene object to the listed callables.
 */
#include "script/interpreter/ScriptHook.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/ScriptHookFixedUpdate.h"
#include "script/interpreter/ScriptHookOnDestroy.h"
#include "script/interpreter/ScriptHookOnDisable.h"
#include "script/interpreter/ScriptHookOnEnable.h"
#include "script/interpreter/ScriptHookUpdate.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript {

namespace {

// Returns the base pointer so that the finders of all hook classes fit the one function type used
// in the table.
template <class H>
ScriptHook* FindHook(engine::GameObject* target) {
  return target->GetComponent<H>();  // skips destroyed components
}

template <class H>
ScriptHook* AddHookComponent(engine::GameObject* target) {
  return target->AddComponent<H>();
}

// Appends the object's own hooks before those of its children, depth first; asking for the base
// class gathers all hook kinds in one query.
void CollectHooks(engine::GameObject* target, bool recursive, std::vector<ScriptHook*>& out) {
  for (ScriptHook* hook : target->GetComponents<ScriptHook>()) out.push_back(hook);
  if (!recursive) return;
  engine::Transform* transform = target->transform();
  for (int i = 0; i < transform->childCount(); ++i) CollectHooks(transform->GetChild(i)->gameObject(), true, out);
}

}  // namespace

const std::vector<ScriptHook::HookType>& ScriptHook::HookTypes() {
  static const std::vector<HookType> types{
      {"Update", &FindHook<ScriptHookUpdate>, &AddHookComponent<ScriptHookUpdate>},
      {"FixedUpdate", &FindHook<ScriptHookFixedUpdate>, &AddHookComponent<ScriptHookFixedUpdate>},
      {"OnDisable", &FindHook<ScriptHookOnDisable>, &AddHookComponent<ScriptHookOnDisable>},
      {"OnEnable", &FindHook<ScriptHookOnEnable>, &AddHookComponent<ScriptHookOnEnable>},
      {"OnDestroy", &FindHook<ScriptHookOnDestroy>, &AddHookComponent<ScriptHookOnDestroy>},
  };
  return types;
}

std::vector<std::string> ScriptHook::EventNames() {
  std::vector<std::string> names;
  for (const HookType& type : HookTypes()) names.push_back(type.eventName);
  return names;
}

ScriptHook* ScriptHook::GetHook(engine::GameObject* target, const std::string& eventName, bool create) {
  const HookType* type = nullptr;
  for (const HookType& candidate : HookTypes())
    if (candidate.eventName == eventName) type = &candidate;
  // The name is checked before the target, so a bad name given with a null target reports the
  // name.
  if (!type) throw ScriptError("Invalid Hook eventName " + eventName);
  if (!target) throw ScriptError::NullReference();
  if (ScriptHook* hook = type->find(target)) return hook;
  if (!create) return nullptr;
  return type->add(target);
}

// Passing true adds a missing component, so GetHook's null result for an absent hook cannot occur
// here. Setting "Update" twice keeps one component, which then calls only the second function.
void ScriptHook::SetHook(engine::GameObject* target, const std::string& eventName, std::shared_ptr<ICallable> callable) {
  GetHook(target, eventName, true)->_event.SetCallback(std::move(callable));
}

void ScriptHook::AddHook(engine::GameObject* target, const std::string& eventName, std::shared_ptr<ICallable> callable) {
  GetHook(target, eventName, true)->_event.AddCallback(std::move(callable));
}

void ScriptHook::RemoveHook(engine::GameObject* target, const std::string& eventName,
                            const std::shared_ptr<ICallable>& callable) {
  // The component stays even when its last callable goes; its event then calls nothing until
  // another is added.
  if (ScriptHook* hook = GetHook(target, eventName, false)) hook->_event.RemoveCallback(callable);
}

// Destroying the component drops its callables with it, so a later AddHook starts from an empty
// list. An object without that hook is left as it is, but an unknown name still throws.
void ScriptHook::ClearHook(engine::GameObject* target, const std::string& eventName) {
  if (ScriptHook* hook = GetHook(target, eventName, false)) engine::DestroyImmediate(hook);
}

void ScriptHook::ClearHooks(engine::GameObject* target, bool recursive) {
  if (!target) throw ScriptError::NullReference();
  // Listed first: destroying while walking the components would skip some.
  std::vector<ScriptHook*> hooks;
  CollectHooks(target, recursive, hooks);
  for (ScriptHook* hook : hooks) engine::DestroyImmediate(hook);
}

void ScriptHook::CallEvent() {
  try {
    // Call already logs the failures of single callables; what reaches the catch below is chiefly
    // its error for a list changed during the walk, kept from spreading into the engine's
    // notification.
    _event.Call({ToReference(gameObject())});
  } catch (...) {
    ScriptEvent::LogException(std::current_exception());
  }
}

ZIBSCRIPT_REGISTER(ScriptHook) {
  TypeBuilder<ScriptHook>("ZibScript.ScriptHook")
      .Base<engine::Component>()
      .Method("GetHook", &ScriptHook::GetHook)
      .Method("SetHook", &ScriptHook::SetHook)
      .Method("AddHook", &ScriptHook::AddHook)
      .Method("RemoveHook", &ScriptHook::RemoveHook)
      .Method("ClearHook", &ScriptHook::ClearHook)
      .Method("ClearHooks", &ScriptHook::ClearHooks)
      .Method("CallEvent", &ScriptHook::CallEvent);
  // Registering a subclass here is separate from its row in HookTypes(), which is what makes it
  // reachable by event name; a new hook event needs both.
  TypeBuilder<ScriptHookUpdate>("ZibScript.ScriptHookUpdate").Base<ScriptHook>();
  TypeBuilder<ScriptHookFixedUpdate>("ZibScript.ScriptHookFixedUpdate").Base<ScriptHook>();
  TypeBuilder<ScriptHookOnDisable>("ZibScript.ScriptHookOnDisable").Base<ScriptHook>();
  TypeBuilder<ScriptHookOnEnable>("ZibScript.ScriptHookOnEnable").Base<ScriptHook>();
  TypeBuilder<ScriptHookOnDestroy>("ZibScript.ScriptHookOnDestroy").Base<ScriptHook>();
}

}  // namespace ZibScript
