// Statement and function nodes evaluated as hand-built trees, without the parser.

#include <gtest/gtest.h>

#include "tests/interpreter/ErrorProbe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/BreakNode.h"
#include "script/interpreter/nodes/ConditionalNode.h"
#include "script/interpreter/nodes/ContinueNode.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/ForeachLoopNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/LoopNode.h"
#include "script/interpreter/nodes/MethodCallNode.h"
#include "script/interpreter/nodes/NoOpNode.h"
#include "script/interpreter/nodes/PostOperatorNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/SwitchBlockNode.h"

using namespace ZibScript;

namespace {

// A failed lookup is recorded with the type name but doesn't stop the test, because EXPECT_NE is
// non-fatal. The null pointer is still returned and goes into whatever node is being built.
const Type* T(const std::string& name) {
  const Type* type = TypeConversions::ResolveType(name);
  EXPECT_NE(type, nullptr) << name;
  return type;
}

NodePtr Lit(Value v) { return std::make_unique<LitteralNode>(std::move(v), 1); }
NodePtr I64(int64_t v) { return Lit(Value::Int64(v)); }
NodePtr Id(const std::string& name, int line = 1) { return std::make_unique<IdentifierNode>(name, line); }
// NodePtr is a move-only unique_ptr, so a braced list can't be copied into a NodeList. The fold
// pushes the arguments left to right instead, which keeps statement order. It also lets a
// unique_ptr to a concrete node type convert to NodePtr on the way in.
template <class... N>
NodeList List(N... nodes) {
  NodeList list;
  (list.push_back(std::move(nodes)), ...);
  return list;
}
// A block adds no frame of its own: variables declared in one that is run directly stay visible
// through Var afterwards. Scoping comes from the branch, loop or function around it.
template <class... N>
NodePtr Block(N... nodes) {
  return std::make_unique<StatementsListNode>(List(std::move(nodes)...), 1);
}
// Without an initializer the variable gets the default of its declared type, such as 0 for int and
// null for object. With one, the value is converted to that type.
NodePtr Decl(const char* type, const std::string& name, NodePtr init = nullptr) {
  return std::make_unique<LocalVariableDefinition>(T(type), name, std::move(init), 1);
}
NodePtr Binary(const std::string& op, NodePtr a, NodePtr b) {
  return std::make_unique<BinaryOperatorNode>(op, std::move(a), std::move(b), 1);
}
// The line number matters only where a test checks the logged position of a failure; elsewhere it
// stays at 1.
NodePtr Assign(NodePtr target, NodePtr value, int line = 1) {
  return std::make_unique<AssignmentNode>("=", std::move(target), std::move(value), line);
}
NodePtr Inc(const std::string& name) { return std::make_unique<PostOperatorNode>("++", Id(name), 1); }
NodePtr Call(NodePtr method, NodeList args, int line = 1) {
  return std::make_unique<MethodCallNode>(std::move(method), std::move(args), line);
}
NodePtr Return(NodePtr value = nullptr) { return std::make_unique<ReturnNode>(std::move(value), 1); }
NodePtr Break() { return std::make_unique<BreakNode>(1); }
NodePtr Continue() { return std::make_unique<ContinueNode>(1); }
NodePtr If(NodePtr condition, NodePtr then, NodePtr otherwise = nullptr) {
  return std::make_unique<ConditionalNode>(std::move(condition), std::move(then), std::move(otherwise), 1);
}
// The two null arguments are the initializer and the step, which only the for form fills in.
NodePtr While(NodePtr condition, NodePtr body) {
  return std::make_unique<LoopNode>(LoopType::WhileLoop, nullptr, std::move(condition), nullptr, std::move(body), 1);
}
NodePtr Less(const std::string& name, int64_t limit) { return Binary("<", Id(name), I64(limit)); }

// The null third argument means the parameter has no default, so leaving out its argument makes
// the call throw. A parameter with a default has to be appended to the result separately.
std::vector<FunctionParam> Params(std::vector<std::pair<const char*, std::string>> names) {
  std::vector<FunctionParam> params;
  for (auto& [type, name] : names) params.emplace_back(T(type), name, nullptr);
  return params;
}
// A null returnType means no declared type: the signature prints as void, yet a returned value
// still comes back, unconverted.
std::unique_ptr<FunctionNode> Function(const Type* returnType, std::vector<FunctionParam> params, NodePtr body) {
  return std::make_unique<FunctionNode>(returnType, std::move(params), std::move(body), 1);
}
// `function name = <function>;`
NodePtr DefineFunction(const std::string& name, std::unique_ptr<FunctionNode> function) {
  // A script function is an ordinary variable holding a callable, so calls find it by identifier
  // under the same scope rules as other variables.
  return std::make_unique<LocalVariableDefinition>(T("ZibScript.ICallable"), name, std::move(function), 1);
}

using nodetest::Kind;
using nodetest::Message;

// GoogleTest builds a new fixture for each test, so the trace and the script context start out
// empty. Within one test both carry over from one Run to the next, which is why some tests clear
// the trace between steps.
class NodeStatement : public ::testing::Test {
 protected:
  // A statement that writes the text of a value into the trace.
  NodePtr Trace(NodePtr value) { return std::make_unique<TraceNode>(std::move(value), &trace); }
  NodePtr Trace(const std::string& text) { return Trace(Lit(Value::String(text))); }

  // Trees are evaluated directly in the root frame, so top-level declarations persist and later
  // Run, Var and Has calls in the same test can see them.
  Value Run(const NodePtr& node) { return node->Evaluate(_context.RootFrame()); }
  Value Var(const std::string& name) { return _context.GetVariable(name); }
  // Tests whether the variable exists at all, so one that exists but holds null still counts as
  // present.
  bool Has(const std::string& name) { return _context.RootFrame().GetVariable(name) != nullptr; }

  std::vector<std::string> trace;
  ScriptContext _context;

 private:
  // Records through a raw pointer to the fixture's vector, so a node must not outlive its fixture.
  // The child is evaluated first; if it throws, nothing is recorded. The node itself yields null.
  class TraceNode final : public ASTNode {
   public:
    TraceNode(NodePtr value, std::vector<std::string>* out) : ASTNode(1), _value(std::move(value)), _out(out) {}
    Value _Evaluate(ExecutionContext& context) override {
      _out->push_back(ASTNode::SafeTostring(_value->Evaluate(context), "null"));
      return Value();
    }

   private:
    NodePtr _value;
    std::vector<std::string>* _out;
  };
};

using Lines = std::vector<std::string>;

TEST_F(NodeStatement, ListsStopAtBreakAndTopLevelReturn) {
  Run(Block(Trace("a"), Return(), Trace("b")));
  EXPECT_EQ(trace, Lines{"a"});
  // A return outside any function reaches the root frame and stores no value.
  EXPECT_TRUE(_context.RootFrame().BreakFlag());
  EXPECT_TRUE(_context.RootFrame().ReturnValue().IsNull());
  // The return left the break flag set on the root frame. It is cleared here because the loop
  // below runs in that same frame and the flag is checked again afterwards.
  _context.ResetFlowControl();

  trace.clear();
  Run(While(Lit(Value::Boolean(true)), Block(Trace("in"), Break(), Trace("never"))));
  EXPECT_EQ(trace, Lines{"in"});
  // The loop consumes the break, so the flag doesn't leak into the frame around it.
  EXPECT_FALSE(_context.RootFrame().BreakFlag());

  // An expression list only holds expressions for other nodes and can't be evaluated on its own.
  EXPECT_EQ(Kind([&] { Run(std::make_unique<ExpressionsListNode>(List(I64(1)), 1)); }), ScriptErrorKind::NotImplemented);
  EXPECT_TRUE(Run(std::make_unique<NoOpNode>(1)).IsNull());
}

TEST_F(NodeStatement, IfBranchesRunInTheirOwnFrame) {
  Run(If(Lit(Value::Boolean(true)), Block(Decl("int", "inner", I64(1)), Trace(Id("inner"))), Trace("else")));
  // The condition need not be a boolean: integer 0 counts as false and selects the else branch.
  // The next line has no else branch, so it records nothing.
  Run(If(Lit(Value::Int64(0)), Trace("then"), Trace("else")));
  Run(If(Lit(Value::Boolean(false)), Trace("then")));
  EXPECT_EQ(trace, (Lines{"1", "else"}));
  EXPECT_FALSE(Has("inner"));

  // A break inside two nested branches ends the loop and nothing above it.
  Run(Decl("int", "i", I64(0)));
  // The increment comes before the break, so i ends at 1. The trace keeps its two earlier entries
  // because the break also skips the statement after the branches.
  Run(While(Less("i", 10), Block(Inc("i"), If(Lit(Value::Boolean(true)), If(Lit(Value::Boolean(true)), Break())), Trace("never"))));
  EXPECT_EQ(Var("i").ToString(), "1");
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_FALSE(_context.RootFrame().BreakFlag());
}

TEST_F(NodeStatement, LoopForms) {
  // for (int i = 0; i < 3; i++) { int k = i; trace(k); if (i == 1) continue; trace("end"); }
  Run(std::make_unique<LoopNode>(
      LoopType::ForLoop, Decl("int", "i", I64(0)), Less("i", 3), Inc("i"),
      Block(Decl("int", "k", Id("i")), Trace(Id("k")), If(Binary("==", Id("i"), I64(1)), Continue()), Trace("end")), 1));
  // For i = 1 the continue skips "end" but the step still runs, so the loop moves on to i = 2.
  // Both the loop variable and the body's own variable are gone afterwards.
  EXPECT_EQ(trace, (Lines{"0", "end", "1", "2", "end"}));
  EXPECT_FALSE(Has("i"));
  EXPECT_FALSE(Has("k"));

  trace.clear();
  // The do-while body runs once before its false condition is looked at, while the plain while
  // below never enters its body.
  Run(std::make_unique<LoopNode>(LoopType::DoWhileLoop, nullptr, Lit(Value::Boolean(false)), nullptr, Trace("once"), 1));
  Run(While(Lit(Value::Boolean(false)), Trace("never")));
  EXPECT_EQ(trace, Lines{"once"});

  // A loop without a body still counts.
  Run(Decl("int", "n", I64(0)));
  // With no initializer the loop counts the n declared outside it, which is why its final value of
  // 4 can be read afterwards.
  Run(std::make_unique<LoopNode>(LoopType::ForLoop, nullptr, Less("n", 4), Inc("n"), nullptr, 1));
  EXPECT_EQ(Var("n").ToString(), "4");

  // A missing condition is an error, not an endless loop.
  EXPECT_EQ(Kind([&] { Run(While(nullptr, Trace("x"))); }), ScriptErrorKind::NullReference);
}

TEST_F(NodeStatement, SwitchFallsThroughUntilABreak) {
  // switch (v) { case 1: one  case 2: two  default: default  case 3: three }, no breaks.
  auto run = [&](int64_t v, bool defaultFirst) {
    std::vector<SwitchSection> sections;
    // The default section has a null label and its flag set to true. Its position in the vector is
    // significant, as the last of the four calls below shows.
    if (defaultFirst) sections.emplace_back(nullptr, true, Trace("default"));
    sections.emplace_back(I64(1), false, Trace("one"));
    sections.emplace_back(I64(2), false, Trace("two"));
    if (!defaultFirst) sections.emplace_back(nullptr, true, Trace("default"));
    sections.emplace_back(I64(3), false, Trace("three"));
    trace.clear();
    Run(std::make_unique<SwitchBlockNode>(I64(v), std::move(sections), 1));
    return trace;
  };
  EXPECT_EQ(run(2, false), (Lines{"two", "default", "three"}));
  EXPECT_EQ(run(1, false), (Lines{"one", "two", "default", "three"}));
  EXPECT_EQ(run(9, false), (Lines{"default", "three"}));
  // Sections are tried in order and default is entered as soon as it is reached, even though a
  // later label matches. With v = 2 and default first, everything runs from the top, unlike in
  // C++, where the position of default doesn't affect matching.
  EXPECT_EQ(run(2, true), (Lines{"default", "one", "two", "three"}));

  // Inside a loop, break and continue end the switch only: the rest of the body runs.
  for (bool useContinue : {false, true}) {
    trace.clear();
    // Declaring i again replaces the value the previous pass left in the root frame, so both
    // passes start from 0.
    Run(Decl("int", "i", I64(0)));
    std::vector<SwitchSection> sections;
    sections.emplace_back(I64(0), false, Block(Trace("zero"), useContinue ? Continue() : Break(), Trace("never")));
    sections.emplace_back(nullptr, true, Trace("other"));
    // For i = 0 the trace gets "zero" and then "0"; for i = 1 it gets "other" and "1". If continue
    // reached the loop, it would skip the increment and i would stay at 0 forever.
    Run(While(Less("i", 2), Block(std::make_unique<SwitchBlockNode>(Id("i"), std::move(sections), 1), Trace(Id("i")), Inc("i"))));
    EXPECT_EQ(trace, (Lines{"zero", "0", "other", "1"})) << useContinue;
  }

  std::vector<SwitchSection> empty;
  // The label matches but the section has no body, and running it throws.
  empty.emplace_back(I64(1), false, nullptr);
  EXPECT_EQ(Kind([&] { Run(std::make_unique<SwitchBlockNode>(I64(1), std::move(empty), 1)); }), ScriptErrorKind::NullReference);
}

TEST_F(NodeStatement, ForeachKeepsElementsUnconverted) {
  Value list = Registry::Instance().FindType("System.Collections.Generic.List`1[System.Int64]")->CreateDefault();
  for (int64_t v : {4, 5, 6}) Registry::Instance().Append(list, Value::Int64(v));
  auto loop = [&](const std::string& name, NodePtr body) {
    // The loop variable is declared as int while the list holds 64-bit elements, which is what
    // lets the type check further down show that no conversion happens.
    return std::make_unique<ForeachLoopNode>(
        std::make_unique<LocalVariableDefinition>(T("int"), name, nullptr, 1), Lit(list), std::move(body), 1);
  };
  Run(loop("x", Block(Trace(Id("x")), If(Binary("==", Id("x"), I64(5)), Break()))));
  // The trace comes before the break, so 5 is recorded and 6 is never reached.
  EXPECT_EQ(trace, (Lines{"4", "5"}));
  EXPECT_FALSE(Has("x"));

  // A "$" loop variable lives in the root frame and keeps the last element, as it was.
  Run(loop("$x", nullptr));
  EXPECT_EQ(Var("$x").GetType(), T("long"));
  EXPECT_EQ(Var("$x").ToString(), "6");

  auto notEnumerable = std::make_unique<ForeachLoopNode>(
      std::make_unique<LocalVariableDefinition>(T("int"), "y", nullptr, 1), I64(3), Trace("never"), 1);
  EXPECT_EQ(Kind([&] { Run(NodePtr(std::move(notEnumerable))); }), ScriptErrorKind::NullReference);
}

TEST_F(NodeStatement, LocalVariableDefaultsAndConversion) {
  Run(Block(Decl("int", "a"), Decl("object", "o"), Decl("ZibScript.Test.TestStruct", "s"), Decl("int", "c", Lit(Value::Double(1.5)))));
  EXPECT_EQ(Var("a").GetType(), T("int"));
  EXPECT_EQ(Var("a").ToString(), "0");
  EXPECT_TRUE(Var("o").IsNull());
  EXPECT_EQ(Var("s").ToString(), "(0,0,0)");
  // Conversion to int rounds instead of truncating: 1.5 becomes 2. The function results tested
  // below show that ties go to the even neighbour.
  EXPECT_EQ(Var("c").ToString(), "2");
  // A second definition replaces the first.
  Run(Decl("string", "a", I64(7)));
  EXPECT_TRUE(Var("a").IsString());
}

TEST_F(NodeStatement, FunctionResultsAndParameters) {
  auto returning = [&](const char* returnType, NodePtr value) {
    auto function = Function(returnType ? T(returnType) : nullptr, {}, Block(std::move(value)));
    return function->Call(_context, {});
  };
  // A returned value is converted to the declared type, with ties rounded to even: 2.5 gives 2 and
  // 3.5 gives 4.
  EXPECT_EQ(returning("int", Return(Lit(Value::Double(2.5)))).ToString(), "2");
  EXPECT_EQ(returning("int", Return(Lit(Value::Double(3.5)))).ToString(), "4");
  // Falling off the end yields null, not the default of the return type.
  EXPECT_TRUE(returning("int", Trace("no return")).IsNull());
  EXPECT_EQ(returning(nullptr, Return(Lit(Value::Double(2.5)))).ToString(), "2.5");

  // int f(int a, long b = 10) => return a + b; defaults fill in, extra arguments are ignored.
  std::vector<FunctionParam> params = Params({{"int", "a"}});
  params.emplace_back(T("long"), "b", I64(10));
  auto f = Function(T("int"), std::move(params), Block(Return(Binary("+", Id("a"), Id("b")))));
  EXPECT_EQ(f->ToString(), "System.Int32 function(System.Int32 a, System.Int64 b)");
  // Only a is passed, so b takes its default: 1 + 10 = 11. The next call passes both, giving 1 + 2
  // = 3, and its third argument has no parameter to go to.
  EXPECT_EQ(f->Call(_context, {Value::Int64(1)}).ToString(), "11");
  EXPECT_EQ(f->Call(_context, {Value::Int64(1), Value::Int64(2), Value::String("extra")}).ToString(), "3");
  EXPECT_EQ(Kind([&] { f->Call(_context, {}); }), ScriptErrorKind::NullReference);

  std::vector<FunctionParam> unnamed;
  unnamed.emplace_back(nullptr, "", nullptr);
  // Placeholders stand in for what is missing: "void" for the return type, "null" for the
  // parameter type and "Anonymous" for the empty name.
  EXPECT_EQ(Function(nullptr, std::move(unnamed), nullptr)->ToString(), "void function(null Anonymous)");

  // An empty body runs nothing; an expression body yields its value.
  EXPECT_TRUE(Function(T("int"), {}, nullptr)->Call(_context, {}).IsNull());
  auto twice = Function(nullptr, Params({{"object", "x"}}), Binary("*", Id("x"), I64(2)));
  EXPECT_EQ(twice->Call(_context, {Value::Int64(21)}).ToString(), "42");
}

TEST_F(NodeStatement, FunctionsSeeOnlyTheirFrameAndTheRoot) {
  // int n = 1; function read = () => { return n; };  n = 5;  read() sees 5.
  Run(Block(Decl("int", "n", I64(1)), DefineFunction("read", Function(nullptr, {}, Block(Return(Id("n"))))),
            Assign(Id("n"), I64(5))));
  // Root variables are looked up when the call runs, not captured at definition, so the later
  // assignment is what counts.
  EXPECT_EQ(Run(Call(Id("read"), {})).ToString(), "5");

  // Called from a frame with its own variables, the function does not see them.
  Run(DefineFunction("peek", Function(nullptr, {}, Block(Return(Id("hidden"))))));
  auto branch = _context.RootFrame().CreateSubContext(false, false);
  branch->DeclareVariable(LocalVariable("hidden", T("int"), Value::Int32(1)));
  // The call finds peek from the branch, but the body runs in a frame that doesn't see the
  // branch's variables, so the lookup of hidden fails and is reported as a failed function call.
  EXPECT_NE(Message([&] { Call(Id("peek"), {})->Evaluate(*branch); }).find("Script function call failed"), std::string::npos);

  // A function defined inside another sees neither the outer parameters nor its own name.
  auto inner = Function(nullptr, {}, Block(Return(Id("a"))));
  auto outer = Function(nullptr, Params({{"int", "a"}}), Block(DefineFunction("inner", std::move(inner)), Return(Call(Id("inner"), {}))));
  engine::LogCapture log;
  // This accepts whatever error is thrown; the log check after it ties the failure to the lookup
  // of a inside the inner function.
  EXPECT_NE(Message([&] { outer->Call(_context, {Value::Int64(1)}); }), "(no error)");
  EXPECT_TRUE(log.Contains("Identifier: a"));
  EXPECT_FALSE(Has("inner"));

  // "$" variables declared in a body outlive the call; plain ones do not.
  Function(nullptr, {}, Block(Decl("int", "$made", I64(3)), Decl("int", "local", I64(4))))->Call(_context, {});
  EXPECT_EQ(Var("$made").ToString(), "3");
  EXPECT_FALSE(Has("local"));
}

TEST_F(NodeStatement, RecursionAtTheTopLevelAndItsLimit) {
  // int fact(long k) { if (k <= 1) return 1; return k * fact(k - 1); }
  auto body = Block(If(Binary("<=", Id("k"), I64(1)), Return(I64(1))),
                    Return(Binary("*", Id("k"), Call(Id("fact"), List(Binary("-", Id("k"), I64(1)))))));
  // Recursion works because the name lives in the root frame, which function bodies can see. Each
  // call has its own k, so the multiplication uses the right value after the inner call returns:
  // 10! is 3628800.
  Run(DefineFunction("fact", Function(T("long"), Params({{"long", "k"}}), std::move(body))));
  EXPECT_EQ(Run(Call(Id("fact"), List(I64(10)))).ToString(), "3628800");

  // Endless recursion fails as a script error instead of exhausting the native stack.
  engine::LogCapture log;
  Run(DefineFunction("forever", Function(nullptr, {}, Block(Return(Call(Id("forever"), {}))))));
  try {
    Run(Call(Id("forever"), {}));
    // Reached only if the call returns normally, which would mean the depth limit didn't take
    // effect.
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_NE(e.FullMessage().find("nested too deeply"), std::string::npos);
  }
}

TEST_F(NodeStatement, FunctionValuesOutliveTheirTree) {
  Value callable;
  {
    NodePtr lambda = Function(nullptr, Params({{"object", "x"}}), Block(Return(Binary("+", Id("x"), I64(1)))));
    // Evaluating a function node doesn't run its body; it yields a callable value. The tree is
    // destroyed at the end of this scope, so the value has to keep the function alive by itself.
    callable = Run(lambda);
  }
  EXPECT_EQ(callable.GetType()->FullName(), "ZibScript.FunctionNode");
  EXPECT_EQ(callable.ToString(), "void function(System.Object x)");
  auto function = FromValue<std::shared_ptr<ICallable>>(callable);
  // Dropping the value leaves the shared pointer as the test's only handle on the function, and
  // the call below must still work through it.
  callable = Value();
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->Call(_context, {Value::Int64(1)}).ToString(), "2");
}

TEST_F(NodeStatement, FailureLogsOneLinePerEnclosingNode) {
  engine::LogCapture log;
  // while (true) { x = nope(); }  with the loop on line 1, the assignment on 2, the call on 3.
  NodePtr loop = std::make_unique<LoopNode>(
      LoopType::WhileLoop, nullptr, Lit(Value::Boolean(true)), nullptr,
      Block(Assign(Id("x", 2), Call(Id("nope", 3), {}, 3), 2)), 1);
  EXPECT_EQ(Message([&] { Run(loop); }), "Invalid identifier nope");
  std::vector<std::string> lines;
  for (const auto& entry : log.Entries()) lines.push_back(entry.text);
  // Entries run from the innermost node outwards, as the error unwinds. The statement list between
  // the assignment and the loop adds no line of its own.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Script error at line 3 Evaluating IdentifierNode : Identifier: nope",
                       "Script error at line 3 Evaluating MethodCallNode : Unresolved Method Params(0)",
                       "Script error at line 2 Evaluating AssignmentNode : Operator: =",
                       "Script error at line 1 Evaluating LoopNode",
                   }));
}

}  // namespace
