#pragma once
// The configuration's two script commands of the debug console: "RunScriptTests" runs the
// script language's regression resource, "ScriptDemo" compiles the "scriptDemo" resource with
// its parse tree logged and runs it in the global script context.

class ScriptConsoleCommands {
 public:
  static constexpr const char* DEMO_RESOURCE_NAME = "scriptDemo";

  // Registers both commands under `owner`; Console::UnregisterOwner(owner) takes them out.
  static void Register(const void* owner);

  static void RunScriptTests();
  // A missing resource or a failing script is logged; play goes on.
  static void ScriptDemo();
};
