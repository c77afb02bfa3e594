// Scripts that are too long, too deep or never end: each fails with a clear error (or just
// works), never a crash or a hang, and the next script runs as usual.

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "script/interpreter/ASTNode.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/ScriptRun.h"

using namespace ZibScript;

namespace {

// Runs a script in its own context: "$r" as text, or "error: " and the error's messages.
std::string RunFor(const std::string& source, int options = Script::Default) {
  ScriptContext context;
  try {
    Script(source, options).Run(&context);
  } catch (const ScriptError& error) {
    return "error: " + error.FullMessage();
  }
  return ASTNode::SafeTostring(context.GetVariable("$r"), "null");
}

std::string Repeat(const std::string& part, int times, const std::string& separator = "") {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? separator : "") + part;
  return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(RunLimits, LongFlatExpressionsBuildAndRun) {
  // One configuration patch line each.
  EXPECT_EQ(RunFor("$r = " + Repeat("1", 50000, " + "), Script::Assignment), "50000");
  EXPECT_EQ(RunFor("$r = (" + Repeat("\"ab\"", 50000, " + ") + ").Length", Script::Assignment), "100000");
  EXPECT_EQ(RunFor("$r = \" x \"" + Repeat(".Trim()", 50000), Script::Assignment), "x");
  EXPECT_EQ(RunFor("$r = 100" + Repeat(" - 1", 50000) + " < 0 && true", Script::Assignment), "True");
}

TEST(RunLimits, AFailureInALongChainLogsItsLinesUpToACap) {
  engine::LogCapture log;
  std::string result = RunFor("$r = missing + " + Repeat("1", 1000, " + "), Script::Assignment);
  EXPECT_TRUE(Contains(result, "Invalid identifier missing")) << result;
  EXPECT_TRUE(log.Contains("Script error at line 1 Evaluating IdentifierNode : Identifier: missing"));
  EXPECT_EQ(log.Count("Evaluating BinaryOperatorNode"), static_cast<int>(ScriptRun::MAX_ERROR_LINES) - 1);
  EXPECT_TRUE(log.Contains("Script error: 802 more lines of the same failure left out"));
}

TEST(RunLimits, RecursionGoesAThousandDeepAndFailsClearlyPastTheLimit) {
  const std::string depth = "int D(int n) { if (n == 0) return 0; return 1 + D(n - 1); }\n";
  EXPECT_EQ(RunFor(depth + "$r = D(1000);"), "1000");
  EXPECT_EQ(RunFor(depth + "$r = D(4000);"), "4000");
  engine::LogCapture log;
  std::string result = RunFor(depth + "$r = D(5000);");
  EXPECT_TRUE(Contains(result, "Script functions nested too deeply (4096 calls)")) << result.substr(0, 300);

  // Endless recursion through a long body, and through a body deep in brackets that uses
  // much of the native stack at each call: a clear error either way.
  const std::string sum = Repeat("1", 300, " + ");
  result = RunFor("int F(int n) { return F(n + 1) + " + sum + "; }\n$r = F(0);");
  EXPECT_TRUE(Contains(result, "nested too deeply")) << result.substr(0, 300);
  const std::string open = Repeat("(1 + ", 90), close = Repeat(")", 90);
  result = RunFor("int G(int n) { return " + open + "G(n + 1) * 2 - " + sum + close + "; }\n$r = G(0);");
  EXPECT_TRUE(Contains(result, "nested too deeply")) << result.substr(0, 300);
  EXPECT_EQ(RunFor("$r = 1 + 1;"), "2");
}

TEST(RunLimits, ARunThatUsesUpItsStackFailsClearly) {
  // Each call waits on a thousand chained calls of its own: the stack ends before the call
  // depth limit does.
  engine::LogCapture log;
  std::string result = RunFor("string F(int n) { return F(n + 1)" + Repeat(".Trim()", 1000) + "; }\n$r = F(0);");
  EXPECT_TRUE(Contains(result, "Script nested too deeply: the run reached the end of its stack")) << result.substr(0, 300);
  EXPECT_EQ(RunFor("$r = \"still here\";"), "still here");
}

TEST(RunLimits, EndlessLoopsStopAfterTheStepBudget) {
  const std::string stopped = "Script stopped after 10000000 steps: it would not end";
  // The second loop's body is lost to the parser's error recovery.
  for (const std::string source : {"while (true) {}", "int n = 0;\nwhile (n < 3 ))) { n++; }"}) {
    SCOPED_TRACE(source);
    engine::LogCapture log;
    std::string result = RunFor(source);
    EXPECT_TRUE(Contains(result, stopped)) << result;
  }
  // Endless recursion without a loop counts its calls too; each run has its own budget.
  engine::LogCapture log;
  EXPECT_TRUE(Contains(RunFor("int Fib(int n) { return n < 2 ? n : Fib(n - 1) + Fib(n - 2); } $r = Fib(40);"), stopped));
  EXPECT_EQ(RunFor("int s = 0; for (int i = 0; i < 1000000; i++) s += 1; $r = s;"), "1000000");
}
