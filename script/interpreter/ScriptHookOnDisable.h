#pragma once
// Fires its hook's event when the component or its object becomes disabled.

#include "script/interpreter/ScriptHook.h"

namespace ZibScript {

class ScriptHookOnDisable final : public ScriptHook {
  ENGINE_COMPONENT(ScriptHookOnDisable)

 public:
  ScriptHookOnDisable() = default;
  ScriptHookOnDisable(const ScriptHookOnDisable&) = default;

  void OnDisable() override { CallEvent(); }
};

}  // namespace ZibScript
