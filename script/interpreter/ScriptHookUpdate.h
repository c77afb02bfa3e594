#pragma once
// Fires its hook's event every frame while the component is enabled.

#include "script/interpreter/ScriptHook.h"

namespace ZibScript {

class ScriptHookUpdate final : public ScriptHook {
  ENGINE_COMPONENT(ScriptHookUpdate)

 public:
  ScriptHookUpdate() = default;
  ScriptHookUpdate(const ScriptHookUpdate&) = default;

  void Update() override { CallEvent(); }
};

}  // namespace ZibScript
