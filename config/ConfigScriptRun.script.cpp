// ConfigScriptRun as scripts see it.
#include "config/ConfigScriptRun.h"

#include "script/interpreter/TypeBuilder.h"

// The name is private and set only by the constructor, so scripts read it through the getter.
ZIBSCRIPT_REGISTER(ConfigScriptRun) {
  ZibScript::TypeBuilder<ConfigScriptRun>("ConfigScriptRun")
      .Base<ConfigItem>()
      .Property("ScriptName", &ConfigScriptRun::ScriptName)
      .Constructor<std::string>();
}
