// Expression nodes evaluated as hand-built trees, without the parser.

#include <gtest/gtest.h>

#include "tests/interpreter/ErrorProbe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "script/interpreter/ArrayData.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Test/TestObject.h"
#include "script/interpreter/Test/TestStruct.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/CastOperatorNode.h"
#include "script/interpreter/nodes/ConditionalExpression.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/IndexerAccessNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/MemberAccessNode.h"
#include "script/interpreter/nodes/MethodCallNode.h"
#include "script/interpreter/nodes/ObjectCreationNode.h"
#include "script/interpreter/nodes/PostOperatorNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/nodes/UnaryOperatorNode.h"

using namespace ZibScript;

namespace NodeExpressionTest {

// Registered below as a structure, so scripts handle it by value and get copies of it.
struct Point {
  int x = 0;
  int y = 0;
};

// Holds a static field and a static method, to compare how each is looked up through a derived
// type.
class Base {
 public:
  virtual ~Base() = default;
  static int Count;
  static std::string Hello() { return "hello"; }
};
int Base::Count = 3;

// Offers the same structure as a field, a property and list elements, because writes through these
// routes behave differently.
class Holder : public Base {
 public:
  int id = 0;
  Point p;
  std::vector<Point> points;
  Point GetPos() const { return _pos; }
  void SetPos(Point value) { _pos = value; }
  int Id() const { return id; }
  // Each overload tags its result, so a test can see which one was called: the number 7 gives
  // "long:7", the text x gives "text:x".
  std::string Pick(int64_t v) const { return "long:" + std::to_string(v); }
  std::string Pick(const std::string& v) const { return "text:" + v; }
  int Add(int a, int b) const { return a + b; }
  void Fail() const { throw ScriptError("inner failure"); }

 private:
  Point _pos;
};

// Registers the fixture types under the NodeTest prefix, so the tests can find them by name like
// other script types.
ZIBSCRIPT_REGISTER(NodeExpressionTestTypes) {
  TypeBuilder<Point>("NodeTest.Point", TypeKind::Struct).Field("x", &Point::x).Field("y", &Point::y);
  TypeBuilder<Base>("NodeTest.Base").Field("Count", &Base::Count).Method("Hello", &Base::Hello).Constructor<>();
  // The casts select one Pick overload each, since the bare member name is ambiguous. Defaults(10)
  // supplies the last parameter of Add when a call leaves it out.
  TypeBuilder<Holder>("NodeTest.Holder")
      .Base<Base>()
      .Field("id", &Holder::id)
      .Field("p", &Holder::p)
      .Field("points", &Holder::points)
      .Property("Pos", &Holder::GetPos, &Holder::SetPos)
      .Method("Id", &Holder::Id)
      .Method("Pick", static_cast<std::string (Holder::*)(int64_t) const>(&Holder::Pick))
      .Method("Pick", static_cast<std::string (Holder::*)(const std::string&) const>(&Holder::Pick))
      .Method("Add", &Holder::Add, Defaults(10))
      .Method("Fail", &Holder::Fail)
      .Constructor<>();
}

}  // namespace NodeExpressionTest

namespace {

using NodeExpressionTest::Holder;
using NodeExpressionTest::Point;

// Tries the script's name resolution first and then the registry. An unknown name records a test
// failure but still returns null, so the test continues.
const Type* T(const std::string& name) {
  const Type* type = TypeConversions::ResolveType(name);
  if (!type) type = Registry::Instance().FindType(name);
  EXPECT_NE(type, nullptr) << name;
  return type;
}

// The second argument is the number of dimensions, so this is a two-dimensional int array.
const Type* Grid() { return TypeConversions::MakeArrayType(T("int"), 2); }

NodePtr Lit(Value v) { return std::make_unique<LitteralNode>(std::move(v), 1); }
NodePtr I64(int64_t v) { return Lit(Value::Int64(v)); }
NodePtr Str(const std::string& v) { return Lit(Value::String(v)); }
NodePtr Id(const std::string& name, int line = 1) { return std::make_unique<IdentifierNode>(name, line); }
NodePtr TypeN(const Type* type) { return std::make_unique<TypeNode>(type, 1); }
NodePtr Member(NodePtr receiver, const std::string& name, int line = 1) {
  return std::make_unique<MemberAccessNode>(std::move(receiver), name, std::nullopt, line);
}
// Nodes are held by move-only pointers, which a braced initializer list cannot supply. The fold
// moves them in one by one, keeping the order of the arguments.
template <class... N>
NodeList List(N... nodes) {
  NodeList list;
  (list.push_back(std::move(nodes)), ...);
  return list;
}
NodePtr Call(NodePtr method, NodeList args, int line = 1) {
  return std::make_unique<MethodCallNode>(std::move(method), std::move(args), line);
}
NodePtr Index(NodePtr receiver, NodeList indices) {
  return std::make_unique<IndexerAccessNode>(std::move(receiver), std::move(indices), 1);
}
NodePtr Assign(const std::string& op, NodePtr target, NodePtr value, int line = 1) {
  return std::make_unique<AssignmentNode>(op, std::move(target), std::move(value), line);
}
NodePtr Binary(const std::string& op, NodePtr a, NodePtr b) {
  return std::make_unique<BinaryOperatorNode>(op, std::move(a), std::move(b), 1);
}
NodePtr Unary(const std::string& op, NodePtr operand) { return std::make_unique<UnaryOperatorNode>(op, std::move(operand), 1); }
NodePtr Post(const std::string& op, NodePtr operand) { return std::make_unique<PostOperatorNode>(op, std::move(operand), 1); }

// Records the order in which it is evaluated.
class RecordNode final : public ASTNode {
 public:
  // The vector belongs to the test and must outlive the node, which only stores its address.
  RecordNode(int64_t value, std::vector<int64_t>* order) : ASTNode(1), _value(value), _order(order) {}
  Value _Evaluate(ExecutionContext&) override {
    _order->push_back(_value);
    return Value::Int64(_value);
  }

 private:
  int64_t _value;
  std::vector<int64_t>* _order;
};

using nodetest::Kind;
using nodetest::Message;

// Evaluates nodes in the root frame of its own script context. The test framework builds a new
// fixture for each test, so variables declared in one are not seen by the next.
class NodeExpression : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the cleanup happens while the
  // context still exists.
  ~NodeExpression() override { ScriptContext::CleanupReferences(); }

  // Borrows the tree instead of taking it over, so a test can evaluate the same node several
  // times.
  Value Eval(const NodePtr& node) { return node->Evaluate(frame()); }
  void Declare(const std::string& name, const Type* type, const Value& value) {
    frame().DeclareVariable(LocalVariable(name, type, value));
  }
  // A missing variable and one holding null both come back as a null value.
  Value Var(const std::string& name) {
    LocalVariable* variable = frame().GetVariable(name);
    return variable ? variable->currentValue : Value();
  }
  // Starts with the points (1,2) and (3,4), so later checks can tell a changed element from an
  // untouched one.
  Value NewHolder(int id) {
    auto holder = std::make_shared<Holder>();
    holder->id = id;
    holder->points = {{1, 2}, {3, 4}};
    return ToValue(holder);
  }
  ExecutionContext& frame() { return _context.RootFrame(); }

  ScriptContext _context;
};

TEST_F(NodeExpression, LiteralsTypesAndVariables) {
  NodePtr literal = I64(5);
  // A literal hands out the same object on every evaluation instead of building a new one.
  EXPECT_TRUE(Eval(literal).SameObject(Eval(literal)));
  EXPECT_EQ(Eval(TypeN(T("int"))).AsTypeObject(), T("int"));
  // A dotted type name is a single identifier here, and evaluating it gives the type itself.
  EXPECT_EQ(Eval(Id("ZibScript.Test.TestObject")).AsTypeObject(), T("ZibScript.Test.TestObject"));

  Declare("n", T("int"), Value::Int32(1));
  EXPECT_EQ(Eval(Id("n")).ToString(), "1");
  // Assignment converts to the declared type (nearest integer, halves to even).
  Value stored = Eval(Assign("=", Id("n"), Lit(Value::Double(2.5))));
  EXPECT_EQ(stored.GetType(), T("int"));
  EXPECT_EQ(Var("n").ToString(), "2");

  // Reading a "$" name that was never assigned gives null, unlike a plain name, which is an error.
  EXPECT_TRUE(Eval(Id("$x")).IsNull());
  // "$" names are created in the root frame by assignment, typed object, from any frame.
  auto call = frame().CreateSubContext(true, true);
  Assign("=", Id("$x"), I64(5))->Evaluate(*call);
  // Ending the call frame first proves that the variable does not live in it.
  call.reset();
  EXPECT_EQ(Var("$x").ToString(), "5");
  // Because the variable is typed object, it can change from a number to text without a
  // conversion.
  Eval(Assign("=", Id("$x"), Str("a")));
  EXPECT_TRUE(Var("$x").IsString());
}

TEST_F(NodeExpression, NameFailuresAndTheirLogLines) {
  engine::LogCapture log;
  // A plain name is not created by assignment. The identifier logs its failed Set first, then the
  // assignment that contains it logs its own line.
  EXPECT_EQ(Message([&] { Eval(Assign("=", Id("y", 4), I64(1), 4)); }), "Cannot set y");
  auto entries = log.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "Script error at line 4 Setting IdentifierNode : Identifier: y");
  EXPECT_EQ(entries[1].text, "Script error at line 4 Evaluating AssignmentNode : Operator: =");
  EXPECT_EQ(Message([&] { Eval(Id("nothingHere")); }), "Invalid identifier nothingHere");
}

TEST_F(NodeExpression, SceneObjectsByNameAndPath) {
  Registry& registry = Registry::Instance();
  // The registry is shared by the whole process, so the original lookup is kept and put back at
  // the end.
  auto saved = registry.findSceneObject;
  Value cube = NewHolder(7);
  std::vector<std::string> asked;
  // Stands in for the scene: it knows two paths and notes every request, so the test can also
  // check what was asked for.
  registry.findSceneObject = [&](const std::string& path) {
    asked.push_back(path);
    return path == "a/b" || path == "Cube" ? cube : Value();
  };
  EXPECT_TRUE(Eval(Id("a/b")).SameObject(cube));
  EXPECT_TRUE(Eval(Id("@a/b")).SameObject(cube));
  EXPECT_TRUE(Eval(Id("Cube")).SameObject(cube));
  // The "@" is removed before the lookup, so the first two identifiers ask for the same path. A
  // bare name that is nothing else is looked up as well.
  EXPECT_EQ(asked, (std::vector<std::string>{"a/b", "a/b", "Cube"}));
  // The message keeps the identifier as written, including its "@".
  EXPECT_EQ(Message([&] { Eval(Id("@gone")); }), std::string(IdentifierNode::INVALID_SCENE_PATH) + "@gone");
  EXPECT_EQ(Message([&] { Eval(Id("x/gone")); }), std::string(IdentifierNode::INVALID_SCENE_PATH) + "x/gone");
  registry.findSceneObject = saved;
}

TEST_F(NodeExpression, FieldsPropertiesAndStatics) {
  Declare("h", T("NodeTest.Holder"), NewHolder(1));
  // The result of an assignment is the value after conversion to the field's type: the double 4.0
  // comes back as an int.
  Value set = Eval(Assign("=", Member(Id("h"), "id"), Lit(Value::Double(4.0))));
  EXPECT_EQ(set.GetType(), T("int"));
  EXPECT_EQ(Eval(Member(Id("h"), "id")).ToString(), "4");

  Declare("pt", T("NodeTest.Point"), T("NodeTest.Point")->CreateDefault());
  Eval(Assign("=", Member(Id("pt"), "x"), I64(9)));
  // Assigning the whole structure calls the property's setter, so the 9 stored in pt.x reaches the
  // holder.
  Eval(Assign("=", Member(Id("h"), "Pos"), Id("pt")));
  EXPECT_EQ(Eval(Member(Member(Id("h"), "Pos"), "x")).ToString(), "9");

  // Static members through the type; a static field of a base type is not found through a
  // derived type, a static method is.
  EXPECT_EQ(Eval(Member(Id("NodeTest.Base"), "Count")).ToString(), "3");
  EXPECT_EQ(Message([&] { Eval(Member(Id("NodeTest.Holder"), "Count")); }), "Invalid Member Count on NodeTest.Holder");
  EXPECT_EQ(Eval(Call(Member(Id("NodeTest.Holder"), "Hello"), {})).AsString(), "hello");

  EXPECT_EQ(Message([&] { Eval(Member(Id("h"), "zz")); }), "Invalid Member zz on NodeTest.Holder");
  // Reading and writing an unknown member fail with different messages.
  EXPECT_EQ(Message([&] { Eval(Assign("=", Member(Id("h"), "zz"), I64(1))); }), "Cannot set member zz of NodeTest.Holder");
  // A receiver that evaluates to null is a null reference error, whereas a node built with no
  // receiver expression at all reports an unresolved variable.
  EXPECT_EQ(Kind([&] { Eval(Member(Lit(Value()), "id")); }), ScriptErrorKind::NullReference);
  EXPECT_EQ(Message([&] { Eval(std::make_unique<MemberAccessNode>(nullptr, "id", std::nullopt, 1)); }),
            "Unresolved variable for member access id");
}

TEST_F(NodeExpression, StructuresAreCopiedUnlessWrittenBackThroughAnIndexer) {
  Value holderValue = NewHolder(1);
  // The tests look at the C++ object directly, so a write that only reached a copy cannot pass
  // unnoticed. holderValue keeps the object alive.
  Holder& holder = *holderValue.Ptr<Holder>();
  Declare("h", T("NodeTest.Holder"), holderValue);

  // o.p.x = 1 changes a temporary copy only, for fields and properties alike.
  Eval(Assign("=", Member(Member(Id("h"), "p"), "x"), I64(1)));
  Eval(Assign("=", Member(Member(Id("h"), "Pos"), "x"), I64(1)));
  EXPECT_EQ(holder.p.x, 0);
  EXPECT_EQ(holder.GetPos().x, 0);
  // list[0].x = 1 goes back into the list.
  Eval(Assign("=", Member(Index(Member(Id("h"), "points"), List(I64(0))), "x"), I64(50)));
  EXPECT_EQ(holder.points[0].x, 50);
  // Only element 0 is written back, and its neighbour keeps the 3 it started with.
  EXPECT_EQ(holder.points[1].x, 3);

  // A variable's structure is its own: writing through it changes it in place, and a second
  // variable assigned from it holds a copy.
  Eval(std::make_unique<LocalVariableDefinition>(T("NodeTest.Point"), "v", Member(Id("h"), "p"), 1));
  // v was initialized from h.p but holds its own copy, so this 5 does not reach the holder, whose
  // p.x is still 0 at the end.
  Eval(Assign("=", Member(Id("v"), "x"), I64(5)));
  Eval(std::make_unique<LocalVariableDefinition>(T("NodeTest.Point"), "w", Id("v"), 1));
  Eval(Assign("=", Member(Id("w"), "x"), I64(7)));
  EXPECT_EQ(Eval(Member(Id("v"), "x")).ToString(), "5");
  EXPECT_EQ(Eval(Member(Id("w"), "x")).ToString(), "7");
  EXPECT_EQ(holder.p.x, 0);

  // Array elements are written back too.
  Value array = Registry::Instance().CreateArray(T("NodeTest.Point"), {2});
  Declare("arr", array.GetType(), array);
  Eval(Assign("=", Member(Index(Id("arr"), List(I64(1))), "y"), I64(8)));
  // Read from the array's storage instead of through an indexer node, so the check does not depend
  // on the code under test.
  EXPECT_EQ(static_cast<ArrayData*>(array.Data())->GetValue({1}).Ptr<Point>()->y, 8);
}

TEST_F(NodeExpression, MethodGroupsOverloadsAndDefaults) {
  Declare("h1", T("NodeTest.Holder"), NewHolder(1));
  Declare("h2", T("NodeTest.Holder"), NewHolder(2));
  EXPECT_EQ(Eval(Call(Member(Id("h1"), "Id"), {})).ToString(), "1");

  // A group kept in a variable is called on the receiver of the latest member access.
  Declare("f", T("object"), Eval(Member(Id("h1"), "Id")));
  EXPECT_EQ(Eval(Id("f")).GetType()->FullName(), "ZibScript.MethodDesc");
  // Evaluated only for its side effect: the group stored in f came from h1, but this access makes
  // h2 the receiver, so calling f gives 2.
  Eval(Member(Id("h2"), "Id"));
  EXPECT_EQ(Eval(Call(Id("f"), {})).ToString(), "2");

  // The overload chosen first stays; later arguments are converted to it.
  Declare("arg", T("object"), Value::Int64(7));
  // The node is kept and evaluated twice, because the choice of overload is remembered in it.
  NodePtr pick = Call(Member(Id("h1"), "Pick"), List(Id("arg")));
  EXPECT_EQ(Eval(pick).AsString(), "long:7");
  // With the long overload already chosen, the text "8" is converted to a number and gives
  // "long:8". A new node given text chooses the other overload.
  Eval(Assign("=", Id("arg"), Str("8")));
  EXPECT_EQ(Eval(pick).AsString(), "long:8");
  EXPECT_EQ(Eval(Call(Member(Id("h1"), "Pick"), List(Str("x")))).AsString(), "text:x");

  // The omitted second argument is filled with 10, giving 5 + 10 = 15. Supplying 1 instead gives
  // 6.
  EXPECT_EQ(Eval(Call(Member(Id("h1"), "Add"), List(I64(5)))).ToString(), "15");
  EXPECT_EQ(Eval(Call(Member(Id("h1"), "Add"), List(I64(5), I64(1)))).ToString(), "6");

  // The explicit type argument travels with the member access, not with the call, and the method's
  // result shows that it arrived.
  auto generic = std::make_unique<MemberAccessNode>(Lit(ToValue(std::make_shared<ZibScript::Test::TestObject>())), "GenericMethod",
                                                    TypeArgs{T("int")}, 1);
  EXPECT_EQ(Eval(Call(std::move(generic), {})).AsString(), "System.Int32");
}

TEST_F(NodeExpression, MethodCallFailures) {
  Declare("h", T("NodeTest.Holder"), NewHolder(1));
  // Holds a function that builds the tree, not the tree itself: nodes are move-only, and the
  // elements of a braced list have to be copied into the vector.
  struct Case {
    std::function<NodePtr()> make;
    std::string message;
  };
  // The rows go through the stages of a call: a null target, a target that is not callable,
  // arguments that fit no overload, and a method that throws while running.
  const std::vector<Case> cases = {
      {[] { return Call(Lit(Value()), List(I64(1))); }, "Unresolved Method on null with parametters (System.Int64)"},
      {[] { return Call(Str("abc"), {}); }, "Unresolved Method on abc with parametters ()"},
      {[] { return Call(Member(Id("h"), "Id"), List(Str("a"), Str("b"))); },
       "Unresolved Signature NodeTest.Holder.Id (1 overloads) with parametters (System.String, System.String)"},
      {[] { return Call(Member(Id("h"), "Fail"), {}); }, "Method call failed NodeTest.Holder.Fail (1 overloads) with parametters ()"},
  };
  for (const Case& c : cases) EXPECT_EQ(Message([&] { Eval(c.make()); }), c.message);

  // The cause is kept, and the node's context names the resolved method.
  engine::LogCapture log;
  try {
    Eval(Call(Member(Id("h"), "Fail"), {}, 6));
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    // The outer message only says that the call failed, so the original cause has to be looked for
    // in the full message.
    EXPECT_NE(e.FullMessage().find("inner failure"), std::string::npos);
  }
  EXPECT_TRUE(log.Contains("Script error at line 6 Evaluating MethodCallNode : System.Void Fail() Params(0)"));

  // A script function that fails.
  std::vector<FunctionParam> params;
  // The body ignores the parameter a. It is there so that the error text shows both its declared
  // type and the type of the argument passed.
  params.emplace_back(T("object"), "a", nullptr);
  NodeList body = List(Call(Member(Id("h"), "Fail"), {}));
  // The body is moved out of the one-element list, which is not used afterwards. With a null first
  // argument, the function is described as void in the message.
  auto function = std::make_unique<FunctionNode>(nullptr, std::move(params), std::move(body.front()), 1);
  Declare("fn", T("ZibScript.ICallable"), Eval(NodePtr(std::move(function))));
  EXPECT_EQ(Message([&] { Eval(Call(Id("fn"), List(I64(1)))); }),
            "Script function call failed void function(System.Object a) with parametters (System.Int64)");
}

TEST_F(NodeExpression, IndexersOnArraysListsAndDictionaries) {
  Value list = T("System.Collections.Generic.List`1[System.Int64]")->CreateDefault();
  // Index 0 has to exist before it can be assigned, so one element is appended first.
  Registry::Instance().Append(list, Value::Int64(10));
  Declare("list", list.GetType(), list);
  // The stored value takes the list's element type: an int goes in and a long is read back.
  Eval(Assign("=", Index(Id("list"), List(Lit(Value::Int32(0)))), Lit(Value::Int32(11))));
  Value read = Eval(Index(Id("list"), List(I64(0))));
  EXPECT_EQ(read.GetType(), T("long"));
  EXPECT_EQ(read.ToString(), "11");

  Value dictionary = T("System.Collections.Generic.Dictionary`2[System.String,System.Int64]")->CreateDefault();
  Declare("d", dictionary.GetType(), dictionary);
  // Unlike a list, a dictionary accepts an assignment to a key it does not hold yet.
  Eval(Assign("=", Index(Id("d"), List(Str("k"))), I64(5)));
  EXPECT_EQ(Eval(Index(Id("d"), List(Str("k")))).ToString(), "5");

  Value array = Registry::Instance().CreateArray(T("int"), {2, 2});
  Declare("a", array.GetType(), array);
  // An array write returns the value as given, stored converted.
  Value given = Eval(Assign("=", Index(Id("a"), List(I64(1), I64(0))), I64(4)));
  EXPECT_EQ(given.GetType(), T("long"));
  EXPECT_EQ(Eval(Index(Id("a"), List(I64(1), I64(0)))).GetType(), T("int"));
  // Both dimensions have length 2, so their valid indices are 0 and 1.
  EXPECT_EQ(Kind([&] { Eval(Index(Id("a"), List(I64(2), I64(0)))); }), ScriptErrorKind::IndexOutOfRange);

  Declare("h", T("NodeTest.Holder"), NewHolder(1));
  // A type without an indexer gives a null reference error, the same kind as a null receiver.
  EXPECT_EQ(Kind([&] { Eval(Index(Id("h"), List(I64(0)))); }), ScriptErrorKind::NullReference);
}

TEST_F(NodeExpression, CompoundAssignmentEvaluatesTheTargetTwice) {
  Value list = T("System.Collections.Generic.List`1[System.Int64]")->CreateDefault();
  Registry::Instance().Append(list, Value::Int64(1));
  Declare("list", list.GetType(), list);
  std::vector<int64_t> order;
  // The index is a recording node, so each evaluation of the target leaves an entry: one for
  // reading the old value and one for storing 1 + 4 = 5. A side effect in the index therefore
  // happens twice.
  Eval(Assign("+=", Index(Id("list"), List(NodePtr(std::make_unique<RecordNode>(0, &order)))), I64(4)));
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(Eval(Index(Id("list"), List(I64(0)))).ToString(), "5");

  Declare("n", T("int"), Value::Int32(12));
  // The rows build on each other, so their order matters. Starting from 12, the steps with 2 give
  // 10, 20, 10, then 10 & 2 = 2 and 2 | 2 = 2.
  const std::vector<std::pair<std::string, std::string>> cases = {{"-=", "10"}, {"*=", "20"}, {"/=", "10"}, {"&=", "2"}, {"|=", "2"}};
  for (const auto& [op, expected] : cases) EXPECT_EQ(Eval(Assign(op, Id("n"), I64(2))).ToString(), expected) << op;
  EXPECT_EQ(Message([&] { Eval(Assign("%=", Id("n"), I64(2))); }), "Unhandled operator %=");
}

TEST_F(NodeExpression, ObjectAndArrayCreation) {
  std::vector<int64_t> order;
  auto record = [&](int64_t v) { return NodePtr(std::make_unique<RecordNode>(v, &order)); };
  NodeList rows;
  rows.push_back(std::make_unique<ExpressionsListNode>(List(record(1), record(2), record(3)), 1));
  rows.push_back(std::make_unique<ExpressionsListNode>(List(record(4), record(5), record(6)), 1));
  // After the type come the constructor arguments, the initializer and the array sizes, each of
  // which may be absent, and last the line number.
  Value grid = Eval(std::make_unique<ObjectCreationNode>(Grid(), std::nullopt, std::move(rows), std::nullopt, 1));
  ArrayData& data = *static_cast<ArrayData*>(grid.Data());
  EXPECT_EQ(data.GetLength(0), 2);
  EXPECT_EQ(data.GetLength(1), 3);
  EXPECT_EQ(data.GetValue({1, 2}).ToString(), "6");
  // The recorded values are longs, and each one is converted to the array's element type.
  EXPECT_EQ(data.GetValue({0, 1}).GetType(), T("int"));
  // Elements are evaluated column by column: the first entry of both rows, then the second, then
  // the third. Side effects in an initializer follow this order, not the order in which it is
  // written.
  EXPECT_EQ(order, (std::vector<int64_t>{1, 4, 2, 5, 3, 6}));

  // Sizes are converted to integers, so the text "3" is accepted. The 2 by 3 array has 6 elements,
  // each starting at zero.
  Value sized = Eval(std::make_unique<ObjectCreationNode>(Grid(), std::nullopt, std::nullopt, List(I64(2), Str("3")), 1));
  EXPECT_EQ(static_cast<ArrayData*>(sized.Data())->Length(), 6);
  EXPECT_EQ(static_cast<ArrayData*>(sized.Data())->GetValue({1, 2}).ToString(), "0");

  // Malformed initializers: a short nested list, a missing level.
  NodeList ragged;
  // The first row has two entries and the second only one, so nothing is there to fill position
  // {1, 1}.
  ragged.push_back(std::make_unique<ExpressionsListNode>(List(I64(1), I64(2)), 1));
  ragged.push_back(std::make_unique<ExpressionsListNode>(List(I64(3)), 1));
  EXPECT_EQ(Kind([&] { Eval(std::make_unique<ObjectCreationNode>(Grid(), std::nullopt, std::move(ragged), std::nullopt, 1)); }),
            ScriptErrorKind::IndexOutOfRange);
  // A two-dimensional array needs a nested list at the first level. A plain value in that place is
  // a null reference error.
  EXPECT_EQ(Kind([&] { Eval(std::make_unique<ObjectCreationNode>(Grid(), std::nullopt, List(I64(1)), std::nullopt, 1)); }),
            ScriptErrorKind::NullReference);

  // The enum argument is made from the integer 2, and the structure prints it by its name, B.
  Value s = Eval(std::make_unique<ObjectCreationNode>(T("ZibScript.Test.TestStruct"), List(I64(1), I64(2), Lit(Registry::EnumFromInteger(T("ZibScript.Test.TestEnum"), 2))), std::nullopt,
                                                      std::nullopt, 1));
  EXPECT_EQ(s.ToString(), "(1,2,B)");
  EXPECT_EQ(Eval(std::make_unique<ObjectCreationNode>(T("NodeTest.Holder"), 1)).GetType(), T("NodeTest.Holder"));
  // When no constructor fits, the message lists the types of the arguments that were given.
  EXPECT_EQ(Message([&] {
              Eval(std::make_unique<ObjectCreationNode>(T("ZibScript.Test.TestStruct"), List(Str("x")), std::nullopt, std::nullopt, 1));
            }),
            "Unresolved constructor ZibScript.Test.TestStruct(System.String)");

  // Each initializer entry is converted to the list's element type, so both the long 1 and the
  // text "2" become shorts.
  Value list = Eval(std::make_unique<ObjectCreationNode>(T("System.Collections.Generic.List`1[System.Int16]"), std::nullopt,
                                                         List(I64(1), Str("2")), std::nullopt, 1));
  std::vector<Value> elements = Registry::Instance().Enumerate(list);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1].GetType(), T("short"));
  EXPECT_EQ(elements[1].ToString(), "2");
  // Holder is not a collection, so the initializer must fail. Kind also returns Script when
  // nothing is thrown, so this comparison demands both an error and a more specific kind.
  EXPECT_NE(Kind([&] { Eval(std::make_unique<ObjectCreationNode>(T("NodeTest.Holder"), std::nullopt, List(I64(1)), std::nullopt, 1)); }),
            ScriptErrorKind::Script);
}

TEST_F(NodeExpression, BinaryOperatorsShortCircuitAndTypeTests) {
  // The right side would fail if it were evaluated.
  EXPECT_EQ(Eval(Binary("&&", Lit(Value::Boolean(false)), Id("undefinedName"))).ToString(), "False");
  EXPECT_EQ(Eval(Binary("||", Lit(Value::Boolean(true)), Id("undefinedName"))).ToString(), "True");
  // Operands need not be booleans: the integer 0 counts as false.
  EXPECT_EQ(Eval(Binary("&&", Lit(Value::Boolean(true)), Lit(Value::Int64(0)))).ToString(), "False");
  EXPECT_EQ(Eval(Binary("-", I64(7), I64(2))).ToString(), "5");
  EXPECT_EQ(Eval(Binary("==", Str("a"), Str("a"))).ToString(), "True");

  struct Case {
    Value value;
    const char* type;
    bool is;
  };
  // The test follows the script's conversion rules, not the exact type. Null passes for a class
  // and an integer passes for float, but a character does not pass for int.
  const std::vector<Case> cases = {
      {Value(), "ZibScript.Test.TestObject", true},
      {Value::Int64(5), "float", true},
      {Value::Char(u'a'), "int", false},
      {Value::String("x"), "ZibScript.Test.TestObject", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Eval(Binary("is", Lit(c.value), TypeN(T(c.type)))).ToString(), c.is ? "True" : "False") << c.type;
  // A failed "as" gives null instead of an error, while a possible one really converts: 5 comes
  // back as a double.
  EXPECT_TRUE(Eval(Binary("as", Str("x"), TypeN(T("ZibScript.Test.TestObject")))).IsNull());
  Value asDouble = Eval(Binary("as", I64(5), TypeN(T("double"))));
  EXPECT_EQ(asDouble.GetType(), T("double"));
  // The right side must evaluate to a type, and a number there is a null reference error.
  EXPECT_EQ(Kind([&] { Eval(Binary("is", I64(1), I64(2))); }), ScriptErrorKind::NullReference);
}

TEST_F(NodeExpression, UnaryPostfixCastAndConditional) {
  Declare("x", T("object"), Value::Int64(5));
  // The type of the result follows the value held, a long, and not the variable's declared type,
  // object.
  Value negated = Eval(Unary("-", Id("x")));
  EXPECT_EQ(negated.GetType(), T("long"));
  EXPECT_EQ(negated.ToString(), "-5");
  EXPECT_EQ(Eval(Unary("-", Lit(Value::Double(2.5)))).ToString(), "-2.5");
  EXPECT_EQ(Eval(Unary("!", Lit(Value::Boolean(true)))).ToString(), "False");
  // The complement widens an int to a long, and inverting all the bits of 0 gives -1.
  Value complement = Eval(Unary("~", Lit(Value::Int32(0))));
  EXPECT_EQ(complement.GetType(), T("long"));
  EXPECT_EQ(complement.ToString(), "-1");
  EXPECT_EQ(Message([&] { Eval(Unary("*", I64(1))); }), "Unknown unary operator *");

  Declare("i", T("int"), Value::Int32(5));
  // The postfix form returns the old 5 while the variable becomes 6 and stays an int. The prefix
  // form below returns the value after the change.
  Value old = Eval(Post("++", Id("i")));
  EXPECT_EQ(old.ToString(), "5");
  EXPECT_EQ(Var("i").GetType(), T("int"));
  EXPECT_EQ(Var("i").ToString(), "6");
  EXPECT_EQ(Eval(Unary("--", Id("i"))).ToString(), "5");
  EXPECT_EQ(Var("i").ToString(), "5");

  // A cast to int rounds instead of cutting off the fraction: 3.5 becomes 4.
  EXPECT_EQ(Eval(std::make_unique<CastOperatorNode>(T("int"), Lit(Value::Double(3.5)), 1)).ToString(), "4");
  engine::LogCapture log;
  EXPECT_EQ(Kind([&] { Eval(std::make_unique<CastOperatorNode>(T("int"), Str("abc"), 2)); }), ScriptErrorKind::Format);
  EXPECT_TRUE(log.Contains("Script error at line 2 Evaluating CastOperatorNode : CastType: System.Int32"));

  // The false branch names something undefined, so choosing true succeeds only if the branch not
  // taken is never evaluated.
  auto choose = [&](bool c) {
    return Eval(std::make_unique<ConditionalExpression>(Lit(Value::Boolean(c)), Str("yes"), Id("undefinedName"), 1));
  };
  EXPECT_EQ(choose(true).AsString(), "yes");
  // Message returns "(no error)" when nothing is thrown, so any other text means that the false
  // branch was evaluated and failed.
  EXPECT_NE(Message([&] { choose(false); }), "(no error)");
}

}  // namespace
