/*
 * Parses short scripts and checks the nodes that BuildAstVisitor makes of them, without running
 * anything. Most tests go through the fixture: Statements or Expression parses the text and visits
 * the tree, As narrows a node to its concrete class, and the test then reads its fields. Types are
 * resolved while the tree is being built, so unknown names fail at that point and types can be
 * compared by address. A "using" in a script changes state held by TypeConversions, which outlives
 * the builder and is reset after each test.
 */
#include <gtest/gtest.h>

#include <deque>

#include "script/grammar/Frontend.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/builder/BuildAstVisitor.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/ForeachLoopNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/IndexerAccessNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/LoopNode.h"
#include "script/interpreter/nodes/MemberAccessNode.h"
#include "script/interpreter/nodes/MethodCallNode.h"
#include "script/interpreter/nodes/ObjectCreationNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/SwitchBlockNode.h"
#include "script/interpreter/nodes/TypeNode.h"

using namespace ZibScript;
using P = csharp_grammar::CSharpParser;

namespace {

class Builder : public ::testing::Test {
 protected:
  // Without this, the "using" of one test would still resolve short names in tests that run after
  // it in the same process.
  void TearDown() override { TypeConversions::ResetUsings(); }

  // The statements a whole script builds to.
  NodeList Statements(const std::string& source) {
    auto parsed = Parse(source, EntryRule::StatementList);
    // Error nodes are recorded as a failure, but building goes on. Expression makes no such check.
    EXPECT_TRUE(parsed.ErrorNodes().empty()) << source;
    BuildAstVisitor builder;
    NodePtr root = builder.Visit(parsed.tree);
    auto* list = dynamic_cast<StatementsListNode*>(root.get());
    // Fatal assertions work only in functions that return void, so this records a failure and
    // returns an empty list. The caller's own check of the size then ends the test.
    if (!list) {
      ADD_FAILURE() << "no statement list for " << source;
      return {};
    }
    // Only the statements are moved out. The list node that held them is destroyed with root, and
    // the parse result goes too, so the nodes must stand on their own.
    return std::move(list->statements);
  }

  // Kept by the fixture, so a test may hold raw pointers into it.
  const NodePtr& Expression(const std::string& source) {
    auto parsed = Parse(source, EntryRule::Expression);
    BuildAstVisitor builder;
    return _built.emplace_back(builder.Visit(parsed.tree));
  }

  // A deque leaves its elements in place when it grows at the end, so references handed out by
  // Expression stay valid after later calls. A vector would move them.
  std::deque<NodePtr> _built;

  template <class T>
  static T* As(const NodePtr& node) {
    // A null node or one of another class records a failure and gives null, so a pointer that is
    // used further has to be asserted by the caller. The message names the class that was found.
    auto* typed = dynamic_cast<T*>(node.get());
    EXPECT_NE(typed, nullptr) << (node ? node->ClassName() : "null");
    return typed;
  }

  static std::string Name(const NodePtr& node) {
    auto* identifier = dynamic_cast<IdentifierNode*>(node.get());
    // "?" cannot be an identifier in a script, so a node of another kind fails the comparison with
    // a readable message instead of a crash.
    return identifier ? identifier->name : "?";
  }

  // The tests compare the returned pointer with the ones in the nodes, which relies on one name
  // giving the same Type object each time.
  static const Type* T(const char* name) { return TypeConversions::ResolveType(name); }
};

}  // namespace

TEST_F(Builder, BinaryLevelsChainToTheLeft) {
  // The operators come from several precedence levels. The grammar has a rule of its own for ">>",
  // so its entry also checks that the builder gives the operator as one string.
  for (const char* op : {"-", "^", "||", "<<", ">>", "*", "<="}) {
    SCOPED_TRACE(op);
    std::string text = std::string("a ") + op + " b " + op + " c";
    const NodePtr& root = Expression(text);
    // "a - b - c" must build as (a - b) - c: the outer node holds "c" on the right and the inner
    // one on the left. Chained the other way, 8 - 3 - 2 would give 7 instead of 3.
    auto* outer = As<BinaryOperatorNode>(root);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->operatorStr, op);
    EXPECT_EQ(Name(outer->expressionB), "c");
    auto* inner = As<BinaryOperatorNode>(outer->expressionA);
    ASSERT_TRUE(inner);
    EXPECT_EQ(Name(inner->expressionA), "a");
    EXPECT_EQ(Name(inner->expressionB), "b");
  }
  // Precedence levels nest: a + b * c has the product on the right.
  auto* sum = As<BinaryOperatorNode>(Expression("a + b * c"));
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->operatorStr, "+");
  EXPECT_TRUE(As<BinaryOperatorNode>(sum->expressionB));
  // After "is" and "as" the right operand is a type.
  auto* is = As<BinaryOperatorNode>(Expression("a is int"));
  ASSERT_TRUE(is);
  EXPECT_EQ(As<TypeNode>(is->expressionB)->baseType, T("int"));
}

TEST_F(Builder, Declarations) {
  NodeList two = Statements("int a = 1, b;");
  // One declaration with two declarators counts as one statement, a nested list with a definition
  // for each name.
  ASSERT_EQ(two.size(), 1u);
  auto* pair = As<StatementsListNode>(two[0]);
  ASSERT_TRUE(pair);
  ASSERT_EQ(pair->statements.size(), 2u);
  auto* a = As<LocalVariableDefinition>(pair->statements[0]);
  auto* b = As<LocalVariableDefinition>(pair->statements[1]);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->identifier, "a");
  EXPECT_EQ(a->variableType, T("int"));
  EXPECT_TRUE(a->initializer);
  EXPECT_EQ(b->identifier, "b");
  EXPECT_FALSE(b->initializer);

  NodeList typed = Statements("var v = 1; function f = x => x; List<string> l; float[,] m;");
  ASSERT_EQ(typed.size(), 4u);
  // "var" gives the general Value type even though the initializer is an integer; nothing is
  // inferred from it. "function" gives ICallable in the same way.
  EXPECT_EQ(As<LocalVariableDefinition>(typed[0])->variableType, TypeOf<Value>());
  EXPECT_EQ(As<LocalVariableDefinition>(typed[1])->variableType, TypeOf<ICallable>());
  // Generic types use the .NET form of the name: a backtick with the number of type arguments,
  // then the full names of the arguments in brackets.
  EXPECT_EQ(As<LocalVariableDefinition>(typed[2])->variableType->FullName(),
            "System.Collections.Generic.List`1[System.String]");
  // One comma between the brackets means two dimensions, hence rank 2.
  EXPECT_EQ(As<LocalVariableDefinition>(typed[3])->variableType, TypeConversions::MakeArrayType(T("float"), 2));
}

TEST_F(Builder, FunctionsAndLambdas) {
  NodeList statements = Statements(
      "void Empty() {}\n"
      "int Outer(int a, string b = \"x\") { int Inner(int c, int d) { return c; } return a; }\n"
      "function single = v => v;\n"
      "function none = () => { return 1; };\n");
  ASSERT_EQ(statements.size(), 4u);

  // A function declaration builds to the same node as a variable that is given a lambda: a
  // definition of type ICallable with a FunctionNode as its initializer.
  auto* empty = As<LocalVariableDefinition>(statements[0]);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->identifier, "Empty");
  EXPECT_EQ(empty->variableType, TypeOf<ICallable>());
  auto* emptyFunction = As<FunctionNode>(empty->initializer);
  ASSERT_TRUE(emptyFunction);
  // "void" is kept as a null return type, and an empty body as null statements rather than an
  // empty list, so code that reads a FunctionNode has to expect both.
  EXPECT_EQ(emptyFunction->returnType, nullptr);
  EXPECT_FALSE(emptyFunction->statements);

  auto* outer = As<FunctionNode>(As<LocalVariableDefinition>(statements[1])->initializer);
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->returnType, T("int"));
  // Inner declares two parameters of its own inside Outer's body. Collecting parameters from the
  // whole subtree would give four here.
  ASSERT_EQ(outer->parametters.size(), 2u);
  EXPECT_EQ(outer->parametters[0].identifier, "a");
  EXPECT_FALSE(outer->parametters[0].defaultValue);
  EXPECT_EQ(outer->parametters[1].paramType, T("string"));
  EXPECT_TRUE(outer->parametters[1].defaultValue);

  auto* single = As<FunctionNode>(As<LocalVariableDefinition>(statements[2])->initializer);
  ASSERT_TRUE(single);
  ASSERT_EQ(single->parametters.size(), 1u);
  // A parameter without a written type gets Value, as "var" does.
  EXPECT_EQ(single->parametters[0].paramType, TypeOf<Value>());
  EXPECT_EQ(single->parametters[0].identifier, "v");
  // The body of an expression lambda is the bare expression, with no return node around it.
  EXPECT_TRUE(As<IdentifierNode>(single->statements));

  auto* none = As<FunctionNode>(As<LocalVariableDefinition>(statements[3])->initializer);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->parametters.empty());

}

TEST_F(Builder, StatementsThatAddNothingOrLittle) {
  NodeList statements = Statements("; {} return; foreach (var e in l) {} for (;;) {}");
  // Five statements leave three nodes: the lone semicolon and the empty block add nothing to the
  // list.
  ASSERT_EQ(statements.size(), 3u);
  EXPECT_FALSE(As<ReturnNode>(statements[0])->returnValue);
  auto* loop = As<ForeachLoopNode>(statements[1]);
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->localVariable->variableType, TypeOf<Value>());
  EXPECT_EQ(loop->localVariable->identifier, "e");
  EXPECT_FALSE(loop->localVariable->initializer);
  // An empty loop body is null, as with an empty function body.
  EXPECT_FALSE(loop->statements);
  auto* forever = As<LoopNode>(statements[2]);
  ASSERT_TRUE(forever);
  EXPECT_EQ(forever->loopType, LoopType::ForLoop);
  // Parts left out of a "for" header are null, apart from the condition.
  EXPECT_FALSE(forever->initialization || forever->increment || forever->statements);
  // A missing condition runs until a break.
  auto* always = As<LitteralNode>(forever->condition);
  ASSERT_TRUE(always);
  // The builder fills in a literal true, so the condition of this loop is not null. Its text is
  // spelled with a capital, as .NET writes it.
  EXPECT_EQ(always->value.ToString(), "True");

  NodeList loops = Statements("while (a) b(); do b(); while (a); for (int i = 0; i < 2; i++) b();");
  ASSERT_EQ(loops.size(), 3u);
  EXPECT_EQ(As<LoopNode>(loops[0])->loopType, LoopType::WhileLoop);
  // In a do loop the body comes before the condition in the source, so this checks that the two
  // have not been swapped.
  EXPECT_EQ(Name(As<LoopNode>(loops[1])->condition), "a");
  EXPECT_TRUE(As<MethodCallNode>(As<LoopNode>(loops[1])->statements));
  auto* counted = As<LoopNode>(loops[2]);
  // A single declarator is stored directly, without the nested list that "int a = 1, b" gets.
  EXPECT_TRUE(As<LocalVariableDefinition>(counted->initialization));
  EXPECT_TRUE(counted->condition && counted->increment && counted->statements);
}

TEST_F(Builder, ArrayInitializersAndCreation) {
  NodeList arrays = Statements("int[] e = {}; int[] t = { 1, 2, };");
  ASSERT_EQ(arrays.size(), 2u);
  auto* emptyArray = As<ObjectCreationNode>(As<LocalVariableDefinition>(arrays[0])->initializer);
  // The initializer is present but empty, which must stay distinct from having none: "{}" asks for
  // an array of no elements.
  ASSERT_TRUE(emptyArray && emptyArray->arrayInitializer);
  EXPECT_TRUE(emptyArray->arrayInitializer->empty());
  auto* trailing = As<ObjectCreationNode>(As<LocalVariableDefinition>(arrays[1])->initializer);
  ASSERT_TRUE(trailing && trailing->arrayInitializer);
  // The comma after the 2 must not add a third element.
  EXPECT_EQ(trailing->arrayInitializer->size(), 2u);

  auto* list = As<ObjectCreationNode>(Expression("new List<long> { 1, 2, 3 }"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->objectType->FullName(), "System.Collections.Generic.List`1[System.Int64]");
  ASSERT_TRUE(list->arrayInitializer);
  EXPECT_EQ(list->arrayInitializer->size(), 3u);
  // Without parentheses there is no argument list at all, and the elements in braces go to the
  // initializer.
  EXPECT_FALSE(list->parametters);

  auto* sized = As<ObjectCreationNode>(Expression("new int[n]"));
  ASSERT_TRUE(sized && sized->arrayDimentions);
  // "new int[n]" names the array type itself, of rank 1, and keeps one length expression for its
  // single dimension.
  EXPECT_EQ(sized->objectType, TypeConversions::MakeArrayType(T("int"), 1));
  EXPECT_EQ(sized->arrayDimentions->size(), 1u);

  auto* constructed = As<ObjectCreationNode>(Expression("new ZibScript.Test.TestStruct(1, 2, e)"));
  ASSERT_TRUE(constructed && constructed->parametters);
  EXPECT_EQ(constructed->parametters->size(), 3u);
  EXPECT_FALSE(constructed->arrayInitializer);

  // The type is looked up during building, so an unknown name throws here and not when the script
  // runs.
  EXPECT_THROW(Expression("new NoSuchType()"), ScriptError);
}

TEST_F(Builder, NamesInTypePositions) {
  auto parsed = Parse("ZibScript.Test.TestObject.StaticField x;", EntryRule::StatementList);
  // The declaration serves only to obtain a name context, which is then visited on its own rather
  // than through a whole statement.
  auto names = BuildAstVisitor::FindChildren<P::Namespace_or_type_nameContext>(parsed.tree);
  ASSERT_EQ(names.size(), 1u);
  BuildAstVisitor builder;
  NodePtr node = builder.Visit(names[0]);
  // The leading part that names a type becomes a TypeNode, and what is left, "StaticField",
  // becomes a member access on it.
  auto* member = As<MemberAccessNode>(node);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->name, "StaticField");
  EXPECT_EQ(As<TypeNode>(member->variable)->baseType->FullName(), "ZibScript.Test.TestObject");

  // Written out as a try block because the message is checked as well as the exception. The
  // failure line is reached only when nothing was thrown.
  try {
    Statements("Nowhere y;");
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "Failed parsing Namespace or Type Nowhere");
  }

  // A "using" of a namespace holds for the names after it.
  NodeList used = Statements("using ZibScript.Test.*; TestObject o;");
  // Unlike a lone semicolon, "using" leaves a node in the list. That node does nothing: the
  // namespace is already in force when the next statement is built, or TestObject would not
  // resolve.
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[0]->ClassName(), "NoOpNode");
  EXPECT_EQ(As<LocalVariableDefinition>(used[1])->variableType->FullName(), "ZibScript.Test.TestObject");
}

TEST_F(Builder, PostfixChains) {
  const NodePtr& root = Expression("o.items[1, 2].GenericMethod<int, string>(1, x)");
  // The step applied last is the outermost node. From the outside in, this is the call, the member
  // "GenericMethod", the indexer with 1 and 2, the member "items", and finally "o".
  auto* method = As<MethodCallNode>(root);
  ASSERT_TRUE(method);
  EXPECT_EQ(method->parametters.size(), 2u);
  auto* access = As<MemberAccessNode>(method->method);
  ASSERT_TRUE(access && access->genericParametters);
  // The type arguments belong to the member access and not to the call around it.
  EXPECT_EQ(*access->genericParametters, (TypeArgs{T("int"), T("string")}));
  auto* indexer = As<IndexerAccessNode>(access->variable);
  ASSERT_TRUE(indexer);
  EXPECT_EQ(indexer->indicesExpression.size(), 2u);
  auto* items = As<MemberAccessNode>(indexer->variable);
  ASSERT_TRUE(items);
  EXPECT_EQ(Name(items->variable), "o");

  auto* empty = As<MethodCallNode>(Expression("f()"));
  ASSERT_TRUE(empty);
  // A call without arguments has an empty list, whereas an object creation without parentheses has
  // none.
  EXPECT_TRUE(empty->parametters.empty());
}

TEST_F(Builder, SwitchSections) {
  NodeList statements = Statements("switch (v) { case 1: case 2: a(); break; default: b(); break; }");
  ASSERT_EQ(statements.size(), 1u);
  auto* block = As<SwitchBlockNode>(statements[0]);
  ASSERT_TRUE(block);
  // There is one section per label, so the stacked "case 1:" and "case 2:" make two and "default"
  // the third.
  ASSERT_EQ(block->sections.size(), 3u);
  EXPECT_FALSE(block->sections[0].isDefault);
  EXPECT_TRUE(block->sections[0].label);
  // The first of the stacked labels gets an empty statement list, not a null one, and the shared
  // body is stored only with "case 2". That body counts two statements because the break is kept
  // as one.
  EXPECT_TRUE(As<StatementsListNode>(block->sections[0].statements)->statements.empty());
  EXPECT_EQ(As<StatementsListNode>(block->sections[1].statements)->statements.size(), 2u);
  EXPECT_TRUE(block->sections[2].isDefault);
  // The default section has no label expression, so isDefault has to be tested before the label is
  // used.
  EXPECT_FALSE(block->sections[2].label);
}
