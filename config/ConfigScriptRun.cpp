#include "config/ConfigScriptRun.h"

#include "config/ConfigScript.h"

void ConfigScriptRun::Apply() { ConfigScript::RunNamedScript(_scriptName); }

std::string ConfigScriptRun::Dump(int tabs) { return Indent(tabs) + "run " + _scriptName + "\n"; }

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ConfigScriptRun) {
  ZibScript::TypeBuilder<ConfigScriptRun>("ConfigScriptRun")
      .Base<ConfigItem>()
      .Property("ScriptName", &ConfigScriptRun::ScriptName)
      .Constructor<std::string>();
}
