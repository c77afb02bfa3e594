// ConfigScript as scripts see it.
#include "config/ConfigScript.h"

#include "script/interpreter/TypeBuilder.h"

// Run acts on one block, while the other three methods are static and work on the shared name
// table. Both properties go through const getters, and SourceCode has no value once the block is
// compiled.
ZIBSCRIPT_REGISTER(ConfigScript) {
  ZibScript::TypeBuilder<ConfigScript>("ConfigScript")
      .Base<ConfigItem>()
      .Property("ScriptName", &ConfigScript::ScriptName)
      .Property("SourceCode", &ConfigScript::SourceCode)
      .Method("Run", &ConfigScript::Run)
      .Method("RunNamedScript", &ConfigScript::RunNamedScript)
      .Method("ClearNamedScripts", &ConfigScript::ClearNamedScripts)
      .Method("HasNamedScript", &ConfigScript::HasNamedScript);
}
