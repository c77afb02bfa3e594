#pragma once
// Fires its hook's event every physics step while the component is enabled.

#include "script/interpreter/ScriptHook.h"

namespace ZibScript {

class ScriptHookFixedUpdate final : public ScriptHook {
  ENGINE_COMPONENT(ScriptHookFixedUpdate)

 public:
  ScriptHookFixedUpdate() = default;
  ScriptHookFixedUpdate(const ScriptHookFixedUpdate&) = default;

  void FixedUpdate() override { CallEvent(); }
};

}  // namespace ZibScript
