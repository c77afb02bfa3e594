// ScriptConsoleCommands as scripts see it.
#include "config/ScriptConsoleCommands.h"

#include "script/interpreter/TypeBuilder.h"

// Register is listed as unreachable with a reason instead of being bound, since it takes a raw
// owner pointer from C++. The two commands themselves can be called from scripts without the
// console.
ZIBSCRIPT_REGISTER(ScriptConsoleCommands) {
  ZibScript::TypeBuilder<ScriptConsoleCommands>("ScriptConsoleCommands")
      .Method("RunScriptTests", &ScriptConsoleCommands::RunScriptTests)
      .Method("ScriptDemo", &ScriptConsoleCommands::ScriptDemo)
      .Constant("DEMO_RESOURCE_NAME", std::string(ScriptConsoleCommands::DEMO_RESOURCE_NAME))
      .Unreachable({"Register"}, "console wiring under a C++ owner");
}
