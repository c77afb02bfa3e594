/*
 * Checks Script from source text to result: parsing, building the node tree, running it in a
 * ScriptContext, and the errors and log lines of each stage. Most tests run short sources and read
 * a "$" variable back from the context, since those live in its root frame. A context keeps its
 * variables between runs, so tests that need isolation create their own, while usings and the
 * cleanup list are shared by the whole process. LogCapture objects collect what the interpreter
 * logs while they are in scope.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Log.h"
#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/Frontend.h"
#include "script/interpreter/ASTNode.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

using namespace ZibScript;

namespace {

// Runs a script in its own context and gives "$r" as text ("null" when unset).
std::string RunFor(const std::string& source) {
  // A fresh context for each call keeps the variables of one case out of the next.
  ScriptContext context;
  try {
    Script(source).Run(&context);
  } catch (const ScriptError& error) {
    return "error: " + error.FullMessage();
  }
  return ASTNode::SafeTostring(context.GetVariable("$r"), "null");
}

// Returns the message for inspection, or "no error" when the action succeeds, so a missing
// exception fails the caller's text comparison.
std::string FullMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const ScriptError& error) {
    return error.FullMessage();
  }
  return "no error";
}

// Counts its Cleanup calls, so a test can tell one call from two.
class CountingCleanable final : public ICleanable {
 public:
  void Cleanup() override { ++cleanups; }
  int cleanups = 0;
};

}  // namespace

// One line per language feature, from source to the text of "$r".
TEST(Script, RunsScriptsEndToEnd) {
  struct Case {
    const char* source;
    const char* expected;
  };
  // Two of the loops traced: the while loop skips 2 and leaves at 4, so s = 1 + 3 = 4; the for
  // loop with two variables adds 10 + 9 + 8 = 27. Integer literals are 64-bit, hence System.Int64
  // for 5.GetType().
  const Case cases[] = {
      {"$r = 1 + 2 * 3;", "7"},
      {"$r = 10 - 3 - 2;", "5"},
      {"$r = (1 + 2) * 3 % 4;", "1"},
      {"$r = 7 / 2.0;", "3.5"},
      {"$r = \"a\" + 1;", "a1"},
      {"int x = 2; x += 3; x++; $r = x;", "6"},
      {"$r = 3 > 2 && !(1 == 2) ? \"yes\" : \"no\";", "yes"},
      {"if (1 > 2) $r = 1; else if (2 > 1) $r = 2; else $r = 3;", "2"},
      {"int s = 0; int i = 0; while (i < 5) { i++; if (i == 2) continue; if (i == 4) break; s += i; } $r = s;", "4"},
      {"int s = 0; for (int i = 0, j = 10; i < 3; i++, j--) s += j; $r = s;", "27"},
      {"int s = 0; for (;;) { s++; if (s > 2) break; } $r = s;", "3"},
      {"int n = 0; do { n++; } while (n < 3); $r = n;", "3"},
      {"var l = new List<long> { 1, 2, 3 }; int s = 0; foreach (var v in l) s += v; $r = s;", "6"},
      {"int[] a = { 4, 5, 6, }; $r = a[1] + a.Length;", "8"},
      {"int[,] m = new int[,] { { 1, 2, 3 }, { 4, 5, 6 } }; $r = m[1, 2];", "6"},
      {"var a = new int[3]; a[2] = 7; $r = a[2];", "7"},
      {"switch (2) { case 1: $r = \"one\"; break; case 2: case 3: $r = \"two or three\"; break; default: $r = \"other\"; break; }",
       "two or three"},
      {"switch (3) { case 1: case 3: $r = \"odd\"; break; default: $r = \"other\"; break; }", "odd"},
      {"switch (9) { case 1: $r = 1; break; default: $r = \"d\"; break; }", "d"},
      {"int Add(int a, int b = 10) { return a + b; } $r = Add(1) + Add(1, 2);", "14"},
      {"int Fact(int n) { if (n <= 1) return 1; return n * Fact(n - 1); } $r = Fact(5);", "120"},
      {"int Twice(int v) => v * 2; $r = Twice(4);", "8"},
      {"function f = x => { $r = x; }; f(\"lambda\");", "lambda"},
      {"function g = (int a, int b) => { return a * b; }; $r = g(3, 4);", "12"},
      {"string s = null; $r = s ?? \"fallback\";", "fallback"},
      {"$r = \"set\" ?? \"fallback\";", "set"},
      // The left side of ?? runs once; the right side only when the left is null.
      {"int F() { $calls = $calls + 1; return 7; } $calls = 0; $r = (F() ?? 3) + \" \" + $calls;", "7 1"},
      {"string G() { $calls = $calls + 1; return null; } $calls = 0; $r = (G() ?? \"b\") + $calls;", "b1"},
      {"$r = \"Hello\"[1];", "e"},
      {"string s = \"abc\"; $r = \"\" + s[0] + s[2];", "ac"},
      {"$r = 12.ToString() + \"!\";", "12!"},
      {"$r = 5.GetType();", "System.Int64"},
      {"var o = new ZibScript.Test.TestObject(); o.a = 5; $r = o.foo(o.a, 2);", "7"},
      {"var o = new ZibScript.Test.TestObject(); $r = o.GenericMethod<int>();", "System.Int32"},
      {"$r = Math.Max(3, 9);", "9"},
      {"$r = int.Parse(\"42\") + 1;", "43"},
      {"$r = typeof(System.String);", "System.String"},
      {"using ZibScript.Test.*; var p = new TestStruct(); p.a = 1; var q = p; q.a = 9; $r = p.a + \" \" + q.a;", "1 9"},
      {"using ZibScript.Test.TestObject; TestObject.StaticField = \"s\"; $r = TestObject.StaticField;", "s"},
      {"using ZibScript.Test.*; var e = TestEnum.B; $r = (e == TestEnum.B) + \" \" + (int)e;", "True 2"},
      {"$r = 1; return; $r = 2;", "1"},
      {"", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(RunFor(c.source), c.expected);
  }
  // The using directives in the cases outlive their contexts; left in place, they would let later
  // tests resolve short names that should be unknown.
  TypeConversions::ResetUsings();
}

// Built scripts find their variables in frame slots; the names must mean what a search by
// name from the evaluating frame outwards finds.
TEST(Script, BuiltScriptsKeepTheScopingOfASearchByName) {
  struct Case {
    const char* source;
    const char* expected;
  };
  // In the loop-body case y is read before its redeclaration: i = 1 adds the 0 left by the first
  // pass, i = 2 adds 10, so s is 10. In the defaults case b becomes 3 * 2, F(3) gives 9, and G
  // sees the 6 assigned to k after G was declared.
  const Case cases[] = {
      // Before its declaration in a branch, a name is still the outer variable.
      {"int x = 1; if (true) { $a = x; int x = 5; $b = x; } $r = $a + \" \" + $b + \" \" + x;", "1 5 1"},
      // A loop body's variable stays from one iteration to the next until redeclared.
      {"int s = 0; for (int i = 0; i < 3; i++) { if (i > 0) s += y; int y = i * 10; } $r = s;", "10"},
      // Defaults see the parameters before them; a body sees top-level variables of later scripts' time.
      {"int F(int a, int b = a * 2) => a + b; int k = 4; int G() { return k; } k = 6; $r = F(3) + \" \" + G();", "9 6"},
      // A body never sees its caller's variables.
      {"int H() { return local; } void Call() { int local = 1; $r = H(); } Call();", "error"},
      // A function declared inside another cannot see its own name.
      {"int Outer() { int Inner(int n) { return n <= 0 ? 0 : Inner(n - 1); } return Inner(2); } $r = Outer();", "error"},
      // Each switch section has a frame of its own.
      {"switch (1) { case 1: int z = 3; $a = z; case 2: $r = z; break; }", "error"},
      {"var l = new List<int> { 1, 2, 3 }; int t = 0; foreach (int v in l) { int w = v * v; t += w; } $r = t;", "14"},
      {"var l = new List<int> { 4, 5 }; foreach (var $v in l) { } $r = $v;", "5"},
      {"int n = 0; while (n < 3) { int m = n; n++; $r = m; }", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    engine::LogCapture log;
    std::string result = RunFor(c.source);
    // "error" accepts any ScriptError: only the prefix written by RunFor is compared.
    if (std::string(c.expected) == "error") EXPECT_EQ(result.rfind("error: ", 0), 0u) << result;
    else EXPECT_EQ(result, c.expected);
  }
}

// Whitespace alone is not an error: no tree is built, no source is kept, and Run does nothing and
// logs nothing.
TEST(Script, BlankSourceCompilesToNothing) {
  engine::LogCapture log;
  Script script(" \n\t\r\n ");
  EXPECT_FALSE(script.IsCompiled());
  EXPECT_FALSE(script.SourceCode().has_value());
  ScriptContext context;
  script.Run(&context);
  EXPECT_TRUE(log.Entries().empty());
}

// Plain and "$" variables declared at the top level, and functions, stay in the context for later
// scripts; the same compiled script looks them up anew in each context it runs in.
TEST(Script, TopLevelVariablesLiveInTheContext) {
  ScriptContext context;
  Script("int x = 1; $d = 5; int Inc(int v) { return v + x; }").Run(&context);
  // Building this script needs neither Inc nor x to be known; they are found at run time. Inc(1)
  // is 1 + 1 = 2, and $d adds 5, giving 7.
  Script reader("$r = Inc(x) + $d;");
  reader.Run(&context);
  EXPECT_EQ(context.GetVariable("$r").ToString(), "7");
  // Inside a function a "$" name still goes to the root frame; a plain one does not.
  Script("void F() { $inner = 1; int local = 2; } F();").Run(&context);
  EXPECT_EQ(context.GetVariable("$inner").ToString(), "1");
  // GetVariable gives a null Value for an unknown name instead of throwing.
  EXPECT_TRUE(context.GetVariable("local").IsNull());

  // Function values outlive the script that made them.
  {
    // The Script object ends with this block, so the functions must keep what they need of its
    // tree alive themselves.
    Script maker("function keep = v => { $kept = v; }; int Named(int v) { return v * 2; }");
    maker.Run(&context);
  }
  // Named doubles 4 and keep stores the 8 in $kept, so both functions are still callable.
  Script("keep(Named(4));").Run(&context);
  EXPECT_EQ(context.GetVariable("$kept").ToString(), "8");

  // The compiled script runs again elsewhere; there x is unknown.
  ScriptContext other;
  engine::LogCapture log;
  // The failure belongs to the run, not to the script: the same object worked above in the context
  // that has x.
  EXPECT_THROW(reader.Run(&other), ScriptError);
  EXPECT_TRUE(log.Contains("Script error at line 1 Evaluating IdentifierNode"));
}

// return and break at the top level end their own script only; a flag left on the root frame would
// stop the next script run in that context.
TEST(Script, TopLevelFlowControlDoesNotLeakIntoTheNextScript) {
  ScriptContext context;
  Script("$a = 1; return; $a = 2;").Run(&context);
  Script("$b = 1; break;").Run(&context);
  Script("$c = 3;").Run(&context);
  EXPECT_EQ(context.GetVariable("$a").ToString(), "1");
  EXPECT_EQ(context.GetVariable("$c").ToString(), "3");
  EXPECT_FALSE(context.RootFrame().NeedBreak());
  EXPECT_TRUE(context.RootFrame().ReturnValue().IsNull());
}

TEST(Script, GlobalContextIsSharedByDefault) {
  ScriptContext& global = ScriptContext::GlobalContext();
  EXPECT_EQ(&global, &ScriptContext::GlobalContext());
  Script("$scriptTestShared = 41;").Run();
  // Passing nullptr means the same as passing nothing: the global context.
  Script("$scriptTestShared = $scriptTestShared + 1;").Run(nullptr);
  EXPECT_EQ(global.GetVariable("$scriptTestShared").ToString(), "42");
  EXPECT_EQ(global.RootFrame().GetScriptContext(), &global);
}

// The options choose the grammar rule that parsing starts from, visible in the class of the root
// node.
TEST(Script, EntryRuleFollowsTheOptions) {
  ScriptContext context;
  Script expression("1 + 2", Script::Expression);
  EXPECT_EQ(expression.RootNode()->ClassName(), "BinaryOperatorNode");
  // The root node is evaluated directly because an expression stores its result nowhere.
  EXPECT_EQ(expression.RootNode()->Evaluate(context.RootFrame()).ToString(), "3");

  // With both options set, text without an assignment still gives the plain expression node.
  Script both("1 + 2", Script::Expression | Script::Assignment);
  EXPECT_EQ(both.RootNode()->ClassName(), "BinaryOperatorNode");

  Script assignment("$patched = 3 * 3", Script::Assignment);
  EXPECT_EQ(assignment.RootNode()->ClassName(), "AssignmentNode");
  // An assignment script needs no closing semicolon and runs like any other.
  assignment.Run(&context);
  EXPECT_EQ(context.GetVariable("$patched").ToString(), "9");

  Script statements("$s = 1;");
  EXPECT_EQ(statements.RootNode()->ClassName(), "StatementsListNode");
}

// The parser reports a syntax error as a warning and repairs the tree, so construction succeeds
// and the statements around the error still run.
TEST(Script, SyntaxErrorsAreWarningsWithTheirLine) {
  engine::LogCapture log;
  ScriptContext context;
  Script script("$a = 1;\n$b = 2 );\n$c = 3;");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Script Syntex error line 2 )"));
  // The repaired tree still runs.
  script.Run(&context);
  EXPECT_EQ(context.GetVariable("$c").ToString(), "3");
  // A loop rebuilt by error recovery has no condition of its own: it fails, it does not spin.
  Script brokenLoop("for , ( var ; a => ++ ");
  EXPECT_THROW(brokenLoop.Run(&context), ScriptError);
}

// With LastMinute the constructor swallows a build failure and each Run reports it; without it the
// constructor throws.
TEST(Script, BuildFailuresKeepTheSourceAndFailEveryRun) {
  Script lastMinute("NoSuchType x = 1;", Script::LastMinute);
  EXPECT_FALSE(lastMinute.IsCompiled());
  ScriptContext context;
  // The second pass shows that a failed build is not mistaken for an empty script, which would run
  // silently.
  for (int run = 0; run < 2; ++run) {
    std::string message = FullMessage([&] { lastMinute.Run(&context); });
    EXPECT_EQ(message.rfind("Failed Building Script AST", 0), 0u) << message;
    EXPECT_NE(message.find("Failed parsing Namespace or Type NoSuchType"), std::string::npos) << message;
    // The source is kept after a failure, which is what lets the next run fail with the same
    // message.
    EXPECT_TRUE(lastMinute.SourceCode().has_value());
  }
  // Without LastMinute the creator gets the error.
  EXPECT_THROW(Script("NoSuchType x = 1;"), ScriptError);

  // Text the front end cannot read at all.
  for (const std::string& unreadable : {std::string("$x = \"\xff\";"), "$x = " + std::string(150, '(') + "1" + std::string(150, ')') + ";"}) {
    // The first text contains the byte FF, which is never valid in UTF-8; the second nests 150
    // brackets. Both give "Failed Parsing script" rather than a syntax warning, as there is no
    // tree to repair.
    Script script(unreadable, Script::LastMinute);
    std::string message = FullMessage([&] { script.Compile(); });
    EXPECT_EQ(message.rfind("Failed Parsing script", 0), 0u) << message;
    EXPECT_FALSE(script.IsCompiled());
  }
}

// As an error passes up through the nodes, they log their own line, and the caller then gets the
// exception.
TEST(Script, RunErrorsReachTheCallerAfterTheNodeLogLines) {
  engine::LogCapture log;
  ScriptContext context;
  Script script("int a = 1;\nwhile (a < 3) {\n  a = missing + 1;\n}");
  std::string message = FullMessage([&] { script.Run(&context); });
  EXPECT_NE(message.find("Invalid identifier missing"), std::string::npos) << message;
  EXPECT_TRUE(log.Contains("Script error at line 3 Evaluating IdentifierNode"));
  EXPECT_TRUE(log.Contains("Script error at line 2 Evaluating LoopNode"));
  // Statement lists stay out of the log, which keeps the trail to nodes that help to find the
  // place.
  EXPECT_FALSE(log.Contains("Evaluating StatementsListNode"));
}

// Checks both dump forms on a tree parsed here, then the dump that DebugCompile sends to the log.
TEST(Script, DebugCompileDumpsTheParseTree) {
  const auto rule = [](const std::string& text) {
    auto parsed = Parse(text, EntryRule::Expression);
    return parsed;
  };
  auto parsed = rule("1 + 2");
  std::ostringstream compact;
  // The Script serves only for its options; the tree printed is the one passed in, not that of
  // "1".
  Script("1", Script::Expression).DumpAST(parsed.tree, compact, 0);
  // Rules with one child are left out and their children keep the parent's indentation.
  EXPECT_EQ(compact.str(), "additive_expression\n    1\n    +\n    2\n");

  std::ostringstream verbose;
  Script("1", Script::Expression | Script::Verbose).DumpAST(parsed.tree, verbose, 0);
  EXPECT_EQ(verbose.str().rfind("expression\nnon_assignment_expression\n", 0), 0u) << verbose.str();
  // With Verbose the single-child rules appear too, such as the literal around the 1.
  EXPECT_NE(verbose.str().find("\n    literal\n    1\n"), std::string::npos) << verbose.str();

  engine::LogCapture log;
  // Compiling is enough to produce the dump; the script is never run.
  Script("$x = 1;", Script::DebugCompile);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "assignment\n"));
}

// Objects on the shared list are cleaned up when a run ends and then dropped from it.
TEST(Script, CleanupListIsEmptiedAtTheEndOfARun) {
  CountingCleanable cleanable;
  ScriptContext::AddToCLeanupList(&cleanable);
  // Adding the same object twice still leads to one Cleanup, as the count after the first run
  // shows.
  ScriptContext::AddToCLeanupList(&cleanable);
  ScriptContext context;
  Script("$x = 1;").Run(&context);
  EXPECT_EQ(cleanable.cleanups, 1);
  Script("$x = 2;").Run(&context);
  // Still 1 after a second run: the object is called again only if it is added again. The list
  // holds a bare pointer, so cleanable has to live until the first run is over.
  EXPECT_EQ(cleanable.cleanups, 1);
}

// RunTests runs the text before each EXPECT line and compares $result with the quoted text. A
// mismatch or a failing piece is logged and the next piece still runs.
TEST(ScriptContext, RunTestsComparesResultTexts) {
  engine::LogCapture log;
  ScriptContext context;
  context.RunTests(
      "$result = 1.5 + \"\";\r\n"
      "  EXPECT \"1,5\"\n"
      "\n"
      "int unused = 0;\n"
      "EXPECT \"1.5\"  (no new result: the previous one stands)\n"
      "$result = \"b\";\n"
      "EXPECT \"c\"\n"
      "$result = missing;\n"
      "EXPECT \"x\"\n"
      "$result = 5;\n"
      "EXPECT \"5\"\n"
      "$result = \"never run\";\n");
  // The two passes are "1,5" and "1.5", both against the text 1.5, so a comma in the expected text
  // is accepted for the decimal point. The remaining three expectations fail.
  EXPECT_EQ(log.Count("Test OK"), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test Failed c\n Incorrect Output : b"));
  // A piece that throws counts as a failed test, with the error's message in place of the output.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test Failed x\nInvalid identifier missing"));
  // A number is not a text.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test Failed 5\n Incorrect Output : null"));
  // The text after the last EXPECT is not executed, so $result keeps the number 5.
  EXPECT_EQ(context.GetVariable("$result").ToString(), "5");

  // An expected value without quotes is an error of the test text itself, so it is thrown instead
  // of logged.
  EXPECT_THROW(context.RunTests("$result = 1;\nEXPECT 1\n"), ScriptError);
}
