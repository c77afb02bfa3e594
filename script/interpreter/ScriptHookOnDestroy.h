#pragma once
// Fires its hook's event when the component or its object is destroyed.

#include "script/interpreter/ScriptHook.h"

namespace ZibScript {

class ScriptHookOnDestroy final : public ScriptHook {
  ENGINE_COMPONENT(ScriptHookOnDestroy)

 public:
  ScriptHookOnDestroy() = default;
  ScriptHookOnDestroy(const ScriptHookOnDestroy&) = default;

  void OnDestroy() override { CallEvent(); }
};

}  // namespace ZibScript
