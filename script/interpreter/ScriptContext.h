#pragma once
// The environment scripts run in: it owns the root variable frame, so top-level variables
// and "$" variables of one script are still there for the next script run in the same
// context. One global context lives for the whole process.

#include <string>
#include <unordered_set>

#include "script/interpreter/ExecutionContext.h"
#include "script/interpreter/ICleanable.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class ScriptContext {
 public:
  ScriptContext();
  ScriptContext(const ScriptContext&) = delete;
  ScriptContext& operator=(const ScriptContext&) = delete;

  // Made on first use, never reset.
  static ScriptContext& GlobalContext();

  // The root frame every frame of a run descends from.
  ExecutionContext& RootFrame() { return _context; }

  // The value of the root frame's variable of exactly that name; null when there is none.
  Value GetVariable(const std::string& identifier);
  void ResetFlowControl();

  // Objects holding references for one run; each is held at most once and told to drop
  // them at the end of the next run that completes.
  static void AddToCLeanupList(ICleanable* cleanable);
  // A cleanable that is destroyed before the run ends must take itself out.
  static void RemoveFromCleanupList(ICleanable* cleanable);
  static void CleanupReferences();

  // Runs the tests of a text in this context: script lines, each block closed by a line
  // starting EXPECT "expected", compared with the text in "$result". One log line per test.
  void RunTests(const std::string& text);

 private:
  static std::unordered_set<ICleanable*>& CleanupList();

  ExecutionContext _context;
};

}  // namespace ZibScript
