#pragma once
// The script language's own regression run: the scripts of the text resource "zibScriptTest",
// each closed by the result it must leave in "$result", run in the global script context
// with one log line per test.

namespace ZibScript::Test {

class ZibScriptTester {
 public:
  static constexpr const char* RESOURCE_NAME = "zibScriptTest";

  // Logs an error and runs nothing when the resource is missing.
  static void RunScriptTests();
};

}  // namespace ZibScript::Test
