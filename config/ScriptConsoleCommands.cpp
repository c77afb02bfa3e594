/*
 * Connects two debug console commands to the script interpreter. Register files both under one
 * owner, so they can be removed together. RunScriptTests hands straight over to the tester, while
 * ScriptDemo loads its text resource, compiles it with DebugCompile and runs it in the global
 * context.
 */
#include "config/ScriptConsoleCommands.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Test/ZibScriptTester.h"

void ScriptConsoleCommands::Register(const void* owner) {
  engine::Console::Register("RunScriptTests", owner, &ScriptConsoleCommands::RunScriptTests)
      .Help("Runs the script language's regression tests, one log line per test");
  engine::Console::Register("ScriptDemo", owner, &ScriptConsoleCommands::ScriptDemo)
      .Help("Compiles the scriptDemo resource, logs its parse tree and runs it");
}

void ScriptConsoleCommands::RunScriptTests() { ZibScript::Test::ZibScriptTester::RunScriptTests(); }

void ScriptConsoleCommands::ScriptDemo() {
  std::optional<std::string> text = engine::Resources::LoadText(DEMO_RESOURCE_NAME);
  // Leaving here means the script below is built only from text that was really loaded.
  if (!text) {
    engine::Log::Error(std::string("CFG> No text resource \"") + DEMO_RESOURCE_NAME + "\"");
    return;
  }
  ZibScript::CallLogged(
      [&] {
        // Compiled inside the guarded call, so a compile error is handled in the same way as a
        // failing run.
        ZibScript::Script script(*text, ZibScript::Script::DebugCompile);
        script.Run(&ZibScript::ScriptContext::GlobalContext());
      },
      "CFG> ");
}
