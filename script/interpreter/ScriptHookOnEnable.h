#pragma once
// Fires its hook's event when the component or its object becomes enabled.

#include "script/interpreter/ScriptHook.h"

namespace ZibScript {

class ScriptHookOnEnable final : public ScriptHook {
  ENGINE_COMPONENT(ScriptHookOnEnable)

 public:
  ScriptHookOnEnable() = default;
  ScriptHookOnEnable(const ScriptHookOnEnable&) = default;

  void OnEnable() override { CallEvent(); }
};

}  // namespace ZibScript
