/*
 * Checks how execution frames pass break, continue and return upwards, how variables are scoped,
 * and how syntax tree nodes report failures. Frames are built by hand with CreateSubContext, whose
 * first flag marks where a break stops and whose second marks a function call. Small fixture nodes
 * stand in for real ones so that the logged lines can be compared exactly. Child frames are held
 * by smart pointers, so a test can end one early and look at what remains in its parent.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "script/interpreter/ASTNode.h"
#include "script/interpreter/ExecutionContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

using namespace ZibScript;

namespace {

// Resolved on each call instead of in a static initializer, so it does not depend on the order in
// which types are registered.
const Type* Int() { return TypeConversions::ResolveType("int"); }

// Node fixtures: one that fails, and one that wraps a child the way real nodes do.
class FailingNode final : public ASTNode {
 public:
  using ASTNode::ASTNode;
  // Reports a real node's name so that the log line reads as it would for that node.
  std::string ClassName() const override { return "MethodCallNode"; }
  Value _Evaluate(ExecutionContext&) override { throw ScriptError("boom"); }
  std::optional<std::string> ErrorContext() const override { return "Unresolved Method Params(0)"; }
};

class WrapperNode final : public ASTNode {
 public:
  // The child is a plain pointer that the wrapper does not own, so it must outlive the wrapper.
  WrapperNode(int line, ASTNode* child, bool mute) : ASTNode(line), _child(child), _mute(mute) {}
  std::string ClassName() const override { return _mute ? "StatementsListNode" : "AssignmentNode"; }
  Value _Evaluate(ExecutionContext& context) override { return _child->Evaluate(context); }
  bool MuteErrors() const override { return _mute; }
  // An empty context is left out of the log line, together with its " : " separator.
  std::optional<std::string> ErrorContext() const override { return std::string(); }

 private:
  ASTNode* _child;
  bool _mute;
};

}  // namespace

TEST(ExecutionContext, BreakStopsAtTheLoopFrame) {
  ExecutionContext root(nullptr);
  auto outer = root.CreateSubContext(false, false);
  auto loop = outer->CreateSubContext(true, false);
  auto branch = loop->CreateSubContext(false, false);
  auto inner = branch->CreateSubContext(false, false);
  // The flag climbs from inner through branch to loop and stops there, so outer carries on after
  // the loop.
  inner->Break();
  EXPECT_TRUE(inner->BreakFlag());
  EXPECT_TRUE(branch->BreakFlag());
  EXPECT_TRUE(loop->BreakFlag());
  EXPECT_FALSE(outer->BreakFlag());
  inner->Continue();
  EXPECT_TRUE(loop->ContinueFlag());
  EXPECT_FALSE(outer->ContinueFlag());
  // Clears the continue flag on the loop frame so that its next iteration can run.
  loop->ResumeLoop();
  EXPECT_FALSE(loop->ContinueFlag());
}

TEST(ExecutionContext, ReturnTravelsToTheCallFrame) {
  ExecutionContext root(nullptr);
  auto call = root.CreateSubContext(true, true);
  auto loop = call->CreateSubContext(true, false);
  // A return passes through the loop frame, marking it on the way, and ends at the call frame.
  // Only the call frame keeps the value 4.
  loop->Return(Value::Int32(4));
  EXPECT_TRUE(loop->BreakFlag());
  EXPECT_TRUE(call->BreakFlag());
  EXPECT_EQ(call->ReturnValue().ToString(), "4");
  EXPECT_TRUE(loop->ReturnValue().IsNull());
  EXPECT_FALSE(root.BreakFlag());

  // Outside any function a return reaches the root and keeps no value.
  auto branch = root.CreateSubContext(false, false);
  branch->Return(Value::Int32(1));
  EXPECT_TRUE(root.BreakFlag());
  EXPECT_TRUE(root.ReturnValue().IsNull());
  // The root has no parent to clear its flags, so they need an explicit reset before more code
  // runs in it.
  root.ResetFlowControl();
  EXPECT_FALSE(root.NeedBreak());
}

TEST(ExecutionContext, VariablesAndScopes) {
  ExecutionContext root(nullptr);
  root.DeclareVariable(LocalVariable("x", Int(), Value::Int32(1)));
  auto call = root.CreateSubContext(true, true);
  // A name starting with "$" goes to the root frame even when declared inside a call, so it
  // survives the reset of call below. The plain n and x end with that frame.
  call->DeclareVariable(LocalVariable("$n", Int(), Value::Int32(2)));
  call->DeclareVariable(LocalVariable("n", Int(), Value::Int32(3)));
  call->DeclareVariable(LocalVariable("x", Int(), Value::Int32(4)));
  EXPECT_EQ(call->GetVariable("x")->currentValue.ToString(), "4");
  // Lookup is case-sensitive, and a missing name gives a null pointer, not an error.
  EXPECT_EQ(call->GetVariable("X"), nullptr);
  EXPECT_EQ(&call->Top(), &root);
  call.reset();
  EXPECT_EQ(root.GetVariable("$n")->currentValue.ToString(), "2");
  EXPECT_EQ(root.GetVariable("n"), nullptr);
  EXPECT_EQ(root.GetVariable("x")->currentValue.ToString(), "1");
  // Declaring a name again in the same frame replaces its value.
  root.DeclareVariable(LocalVariable("x", Int(), Value::Int32(5)));
  EXPECT_EQ(root.GetVariable("x")->currentValue.ToString(), "5");
}

TEST(ASTNode, FailuresLogOneLinePerUnmutedNode) {
  engine::LogCapture log;
  FailingNode failing(3);
  WrapperNode assignment(2, &failing, false);
  WrapperNode list(1, &assignment, true);
  ExecutionContext root(nullptr);
  try {
    list.Evaluate(root);
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "boom");
  }
  auto entries = log.Entries();
  // The failure is logged from the inside out: the failing node first, then the assignment. The
  // muted list adds no line but still passes the exception on.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "Script error at line 3 Evaluating MethodCallNode : Unresolved Method Params(0)");
  EXPECT_EQ(entries[1].text, "Script error at line 2 Evaluating AssignmentNode");
  EXPECT_EQ(entries[0].level, engine::LogLevel::Error);

  log.Clear();
  try {
    // A node that does not support assignment fails in Set, and the log then says Setting instead
    // of Evaluating.
    failing.Set(Value(), root);
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Cannot set ZibScript.MethodCallNode");
  }
  EXPECT_TRUE(log.Contains("Script error at line 3 Setting MethodCallNode"));
  ASTNode plain(7);
  EXPECT_THROW(plain.Evaluate(root), ScriptError);
  EXPECT_TRUE(log.Contains("Script error at line 7 Evaluating ASTNode"));
}

TEST(ASTNode, TextHelpers) {
  std::vector<Value> values{Value::Int64(1), Value(), Value::String("a")};
  EXPECT_EQ(ASTNode::TypeList(values), "(System.Int64, null, System.String)");
  EXPECT_EQ(ASTNode::ToStringList(values), "(1, null, a)");
  EXPECT_EQ(ASTNode::SafeTostring(Value(), "none"), "none");
  auto group = TypeConversions::ResolveMethod(TypeConversions::ResolveType("ZibScript.Test.TestObject"), "foo");
  Value groupValue = TypeConversions::MethodGroupValue(group);
  EXPECT_EQ(groupValue.ToString(), "ZibScript.Test.TestObject.foo (1 overloads)");
  // Wrapping a method group in a Value and unwrapping it must give back the same pointer.
  EXPECT_EQ(TypeConversions::AsMethodGroup(groupValue), group);
}
