/*
 * Checks how C++ types described through TypeBuilder behave as script types: they are found by
 * name, their members are read, written and invoked on Value receivers, and their collections are
 * shared with the C++ objects behind them. A typical test resolves a Type with T, gets an instance
 * from CreateDefault or ToReference, then reaches a member through GetField, GetProperty,
 * ResolveIndexer or Call. Types live in the process-wide Registry::Instance(), so what one test
 * registers is still there for the next. Holder and Actor are therefore registered on demand
 * through RegisterFixtures, which has to run before their names are looked up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/LocalVariable.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Test/TestObject.h"
#include "script/interpreter/Test/TestStruct.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"

using namespace ZibScript;
using ZibScript::Test::TestEnum;
using ZibScript::Test::TestObject;
using ZibScript::Test::TestObjectBase;
using ZibScript::Test::TestStruct;

namespace {

// Accepts aliases and short names such as "int", "Math" or "List`1" besides full names; the
// FindType calls below pass full names.
const Type* T(const char* name) { return TypeConversions::ResolveType(name); }

// Selects an overload from the runtime types of the arguments, with generic supplying explicit
// type arguments. A failed lookup is a std::runtime_error, not a ScriptError, so a test can tell
// it from an error raised by the invoked member. For static methods the target is a type object or
// a null Value.
Value Call(const Value& target, const Type* type, const char* name, Args args = {}, const TypeArgs* generic = nullptr) {
  // An unknown name still yields a group, one without overloads, as the InternalMethod check below
  // shows; it is the overload search that gives null when nothing fits.
  const MethodInfo* m = TypeConversions::ResolveMethod(type, name)->resolveMethod(TypeConversions::GetTypes(args), generic, nullptr);
  if (!m) throw std::runtime_error(std::string("no overload of ") + name);
  return m->Invoke(target, args);
}

// A game-side holder of structures, reached through a field, a property and a list.
struct Holder {
  TestStruct field;
  // The elements differ in a (1 and 2), so a write to the wrong index would show.
  std::vector<TestStruct> list{TestStruct(1, 1, TestEnum::A), TestStruct(2, 2, TestEnum::B)};
  // Returns by value, so changing the result cannot reach _prop; only SetProp can.
  TestStruct GetProp() const { return _prop; }
  void SetProp(TestStruct s) { _prop = s; }

 private:
  TestStruct _prop;
};

// An engine object whose base supplies MarkDestroyed, needed to test references to objects that
// die while a script still holds them.
class Actor : public engine::Object {
 public:
  int hp = 3;
};

// The static flag lets any test call this first, whichever tests ran before it or were filtered
// out.
void RegisterFixtures() {
  static bool done = false;
  if (done) return;
  done = true;
  TypeBuilder<Holder>("ZibScript.Testing.Holder")
      .Field("field", &Holder::field)
      .Field("list", &Holder::list)
      .Property("prop", &Holder::GetProp, &Holder::SetProp)
      .Constructor<>();
  // No constructor is registered: the tests create an Actor in C++ and wrap it with ToReference.
  TypeBuilder<Actor>("ZibScript.Testing.Actor").Base<engine::Object>().Field("hp", &Actor::hp);
}

}  // namespace

// Covers lookup by name, method groups on base and derived types, structure and enum text, and
// static members.
TEST(Registry, TestTypesReachableByName) {
  const Type* object = T("ZibScript.Test.TestObject");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->BaseType(), T("ZibScript.Test.TestObjectBase"));
  Value o = object->CreateDefault();
  // The type object takes the place of an instance as the receiver of a static method.
  EXPECT_EQ(Call(Value::TypeObject(object), object, "StaticMethod").AsString(), "TestObjectBase.StaticMethod");
  EXPECT_EQ(Call(o, object, "foo", {Value::Int32(2), Value::Int32(3)}).ToString(), "5");
  // Called through the base type's method, the override still answers.
  EXPECT_EQ(Call(o, T("ZibScript.Test.TestObjectBase"), "VirtualMethod").AsString(), "TestObject.VirtualMethod");
  EXPECT_EQ(Call(o, object, "BaseMethod").AsString(), "TestObjectBase.BaseMethod");
  // A name that is not exposed gives an empty group rather than null, so callers test overloads,
  // not the pointer.
  EXPECT_TRUE(TypeConversions::ResolveMethod(object, "InternalMethod")->overloads.empty());
  // Static methods of a base are not listed on the derived type; instance ones are.
  EXPECT_TRUE(TypeConversions::ResolveMethod(object, "StaticBaseMethod")->overloads.empty());
  // Base and derived type both answer to VirtualMethod, but the override replaces the inherited
  // entry: one overload, not two.
  EXPECT_EQ(TypeConversions::ResolveMethod(object, "VirtualMethod")->overloads.size(), 1u);

  // Relies on the three-argument constructor being the first one listed. The enum is passed as its
  // type plus the number 2, which prints as B.
  Value s = T("ZibScript.Test.TestStruct")->GetConstructors()[0]->Invoke({Value::Int32(1), Value::Int32(2), Value::Enum(T("ZibScript.Test.TestEnum"), 2)});
  EXPECT_EQ(s.ToString(), "(1,2,B)");
  // 5 matches no name in TestEnum, so the text falls back to the number.
  EXPECT_EQ(ToValue(TestStruct(1, 2, static_cast<TestEnum>(5))).ToString(), "(1,2,5)");

  FieldInfo const* staticField = object->GetField("StaticField");
  ASSERT_NE(staticField, nullptr);
  EXPECT_TRUE(staticField->isStatic);
  // Lookup does not run from base to derived: the field belongs to TestObject alone.
  EXPECT_EQ(T("ZibScript.Test.TestObjectBase")->GetField("StaticField"), nullptr);
  // Static members ignore the receiver, so a null Value is passed. An unset optional string reads
  // as null.
  EXPECT_TRUE(object->GetProperty("StaticProperty")->GetValue(Value()).IsNull());
  object->GetProperty("StaticProperty")->SetValue(Value(), Value::String("x"));
  EXPECT_EQ(TestObject::GetStaticProperty(), "x");
  // The property is a C++ static that outlives the test; left at "x", it would fail the IsNull
  // check above if the test ran again in the same process.
  TestObject::SetStaticProperty(std::nullopt);
}

// Generic methods and types are instantiated from script names, and equal instantiations must be
// the same Type pointer, because types are compared by address.
TEST(Registry, GenericInstantiationByName) {
  const Type* object = T("ZibScript.Test.TestObject");
  TypeArgs intArg{T("int")};
  EXPECT_EQ(Call(object->CreateDefault(), object, "GenericMethod", {}, &intArg).AsString(), "System.Int32");
  // Without type arguments the generic definition is not a candidate.
  EXPECT_THROW(Call(object->CreateDefault(), object, "GenericMethod"), std::runtime_error);

  const Type* list = Registry::Instance().FindType("System.Collections.Generic.List`1[ZibScript.Test.TestStruct]");
  ASSERT_NE(list, nullptr);
  // Parsing the bracketed name and calling MakeGenericType have to meet in one instance; two
  // equal-looking types would break assignments between them.
  EXPECT_EQ(list, T("List`1")->MakeGenericType({T("ZibScript.Test.TestStruct")}));
  EXPECT_EQ(list->GenericTypeArguments()[0], T("ZibScript.Test.TestStruct"));
  Value l = list->CreateDefault();
  Registry::Instance().Append(l, ToValue(TestStruct(4, 5, TestEnum::A)));
  EXPECT_EQ(list->GetProperty("Count")->GetValue(l).ToString(), "1");
  // The indexer is looked up for a long but invoked with an Int32, so the index is converted on
  // the way.
  EXPECT_EQ(TypeConversions::ResolveIndexer(list, {T("long")})->GetValue(l, {Value::Int32(0)}).ToString(), "(4,5,A)");
  // A C++ vector of the same element type is the same script type.
  RegisterFixtures();
  EXPECT_EQ(T("ZibScript.Testing.Holder")->GetField("list")->fieldType, TypeOf<std::vector<TestStruct>>());
  const Type* ints = TypeOf<std::vector<int>>();
  // Here the C++ vector type is requested first and the name second; the order must not matter.
  EXPECT_EQ(Registry::Instance().FindType("System.Collections.Generic.List`1[System.Int32]"), ints);
}

// Follows one structure through variables, fields, properties and a list to pin down where a copy
// is made and where a box is shared.
TEST(Registry, StructuresAreCopied) {
  Value original = ToValue(TestStruct(1, 2, TestEnum::A));
  LocalVariable first("a", original.GetType(), original);
  // Initialising a variable from another copies the structure, so the 9 written below shows in
  // second and not in first.
  LocalVariable second("b", original.GetType(), first.currentValue);
  EXPECT_FALSE(first.currentValue.SameObject(original));
  const FieldInfo* a = original.GetType()->GetField("a");
  // SetValue on a field changes the box it is given in place; this is what makes shared boxes
  // visible in the checks that follow.
  a->SetValue(second.currentValue, Value::Int32(9));
  EXPECT_EQ(first.currentValue.ToString(), "(1,2,A)");
  EXPECT_EQ(second.currentValue.ToString(), "(9,2,A)");
  // A variable already holding this structure type keeps its box.
  Value box = second.currentValue;
  // Assignment copies the fields into the existing box, so box, which refers to it, goes from
  // (9,2,A) back to (1,2,A).
  second.SetValue(original);
  EXPECT_TRUE(second.currentValue.SameObject(box));
  EXPECT_EQ(box.ToString(), "(1,2,A)");

  RegisterFixtures();
  const Type* holderType = T("ZibScript.Testing.Holder");
  Value holder = holderType->CreateDefault();
  // A structure read from a field or property is a copy: writing it leaves the holder alone.
  a->SetValue(holderType->GetField("field")->GetValue(holder), Value::Int32(5));
  // GetValue yields a temporary box, so the 5 is lost with it and both members keep their default
  // 0.
  a->SetValue(holderType->GetProperty("prop")->GetValue(holder), Value::Int32(5));
  EXPECT_EQ(holder.Ptr<Holder>()->field.a, 0);
  EXPECT_EQ(holder.Ptr<Holder>()->GetProp().a, 0);
  // Through the list's indexer the changed copy is written back.
  Value list = holderType->GetField("list")->GetValue(holder);
  const PropertyInfo* item = TypeConversions::ResolveIndexer(list.GetType(), {T("int")});
  // A copy of element 1, whose a is 2. The write of 7 below changes only this copy until the
  // indexer's SetValue stores it.
  Value element = item->GetValue(list, {Value::Int32(1)});
  a->SetValue(element, Value::Int32(7));
  EXPECT_EQ(holder.Ptr<Holder>()->list[1].a, 2);
  // The list Value refers to the holder's own vector, so storing the element through it changes
  // holder.list[1] directly.
  item->SetValue(list, element, {Value::Int32(1)});
  EXPECT_EQ(holder.Ptr<Holder>()->list[1].a, 7);
}

// Covers element access, bounds, refused lengths and sharing between script arrays and C++ array
// members.
TEST(Registry, ArraysOfAnyRank) {
  // One length per dimension: 2 by 3 gives 6 elements, and the type name carries a comma for the
  // second dimension.
  Value grid = Registry::Instance().CreateArray(T("int"), {2, 3});
  EXPECT_EQ(grid.GetType()->FullName(), "System.Int32[,]");
  auto* data = grid.Ptr<ArrayData>();
  EXPECT_EQ(data->GetValue({1, 2}).ToString(), "0");
  data->SetValue({1, 2}, Value::Int32(6));
  EXPECT_EQ(data->GetValue({1, 2}).ToString(), "6");
  // The first index runs from 0 to 1, so 2 is out of range.
  EXPECT_THROW(data->GetValue({2, 0}), ScriptError);
  // The number of indices must equal the rank, here two.
  EXPECT_THROW(data->GetValue({1}), ScriptError);
  // Lengths whose product would wrap around are refused, as are negative ones.
  EXPECT_THROW(Registry::Instance().CreateArray(T("int"), {65536, 65536, 65536}), ScriptError);
  EXPECT_THROW(Registry::Instance().CreateArray(T("int"), {-1}), ScriptError);
  // Length counts the elements of all dimensions: 2 * 3 = 6.
  EXPECT_EQ(grid.GetType()->GetProperty("Length")->GetValue(grid).ToString(), "6");

  // A C++ array field shares the script array.
  Value o = T("ZibScript.Test.TestObject")->CreateDefault();
  const FieldInfo* ta = o.GetType()->GetField("ta");
  EXPECT_EQ(ta->fieldType->FullName(), "ZibScript.Test.TestObject[]");
  Value array = Registry::Instance().CreateArray(T("ZibScript.Test.TestObject"), {2});
  ta->SetValue(o, array);
  // Written after the array was assigned to ta, so reading o back through the C++ member proves
  // that both sides share one array. It also makes o own an array that owns o.
  array.Ptr<ArrayData>()->SetValue({0}, o);
  EXPECT_EQ(o.Ptr<TestObject>()->ta.Get(0).get(), o.Ptr<TestObject>());
  // Elements are checked against the element type when stored, so an Int32 cannot enter a
  // TestObject array.
  EXPECT_THROW(array.Ptr<ArrayData>()->SetValue({1}, Value::Int32(1)), ScriptError);
  o.Ptr<TestObject>()->ta = {};  // breaks the cycle the test made
}

// A Value made from an engine object tracks that object's destroyed mark and turns into null once
// it is set.
TEST(Registry, DestroyedObjectReadsAsNull) {
  RegisterFixtures();
  Actor actor;
  Value v = ToReference(&actor);
  EXPECT_EQ(v.GetType(), T("ZibScript.Testing.Actor"));
  Value hp = v.GetType()->GetField("hp")->GetValue(v);
  EXPECT_EQ(hp.ToString(), "3");
  // The C++ object still exists on the stack; only its mark changes. v was created earlier, so the
  // state must be looked up at each use, not when the Value is made.
  actor.MarkDestroyed();
  EXPECT_TRUE(v.IsNull());
  EXPECT_EQ(v.GetType(), nullptr);
  // A destroyed object also equals null in script comparisons, not just in IsNull.
  EXPECT_EQ(TypeConversions::Operation(v, Value(), "==").ToString(), "True");
  try {
    // The try block is used because the kind matters; ADD_FAILURE catches the case where nothing
    // is thrown.
    T("ZibScript.Testing.Actor")->GetField("hp")->GetValue(v);
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.Kind(), ScriptErrorKind::NullReference);
  }
  // Seen through a base pointer, the object still has its own type.
  Actor other;
  engine::Object* base = &other;
  EXPECT_EQ(ToReference(base).GetType(), T("ZibScript.Testing.Actor"));
}

// Invoke checks the receiver before calling into C++, where a wrong cast would corrupt memory
// instead of raising an error.
TEST(Registry, ReceiverOfWrongTypeIsRefused) {
  const MethodInfo* foo = TypeConversions::ResolveMethod(T("ZibScript.Test.TestObject"), "foo")->overloads.at(0);
  // A base instance is the subtle case: TestObject derives from this type, but the instance is no
  // TestObject.
  Value base = T("ZibScript.Test.TestObjectBase")->CreateDefault();
  Value text = Value::String("x");
  for (const Value& receiver : {base, text}) {
    try {
      foo->Invoke(receiver, {Value::Int32(1), Value::Int32(2)});
      ADD_FAILURE();
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Kind(), ScriptErrorKind::TargetMismatch);
    }
  }
  // The receiver fits here, but foo takes two arguments and gets one.
  EXPECT_THROW(foo->Invoke(T("ZibScript.Test.TestObject")->CreateDefault(), {Value::Int32(1)}), ScriptError);
}

// Samples the built-in string, int and Math members, and the text form of floating-point numbers.
TEST(Registry, LibraryMembers) {
  const Type* text = T("string");
  EXPECT_EQ(text->GetProperty("Length")->GetValue(Value::String("abc")).ToString(), "3");
  EXPECT_EQ(Call(Value::String("a,b"), text, "Replace", {Value::String(","), Value::String(";")}).AsString(), "a;b");
  EXPECT_EQ(Call(Value::String("abc"), text, "ToString").AsString(), "abc");
  EXPECT_EQ(Call(Value::Int32(4), T("int"), "GetType").AsTypeObject(), T("int"));
  EXPECT_EQ(Call(Value::TypeObject(T("int")), T("int"), "Parse", {Value::String("42")}).ToString(), "42");
  EXPECT_EQ(T("int")->GetField("MaxValue")->GetValue(Value()).ToString(), "2147483647");
  EXPECT_EQ(Call(Value(), T("Math"), "Max", {Value::Int64(2), Value::Int64(9)}).ToString(), "9");
  // The magnitude of INT64_MIN is 2^63, one more than INT64_MAX, so there is no result to return.
  EXPECT_THROW(Call(Value(), T("Math"), "Abs", {Value::Int64(INT64_MIN)}), ScriptError);
  EXPECT_EQ(ToValue(2.5f).ToString(), "2.5");
  // Large numbers are written in the C# manner, with a capital E, unlike the 1e+20 of C++ streams.
  EXPECT_EQ(ToValue(1e20).ToString(), "1E+20");
}

// Covers the difference between Add and the indexer, the error for a missing key, and enumeration
// order.
TEST(Registry, Dictionaries) {
  const Type* dictionary = Registry::Instance().FindType("System.Collections.Generic.Dictionary`2[System.String,System.Int32]");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary, T("Dictionary`2")->MakeGenericType({T("string"), T("int")}));
  Value d = dictionary->CreateDefault();
  Call(d, dictionary, "Add", {Value::String("b"), Value::Int32(2)});
  const PropertyInfo* item = TypeConversions::ResolveIndexer(dictionary, {T("string")});
  item->SetValue(d, Value::Int32(1), {Value::String("a")});
  // Overwrites the value 2 that Add stored, without adding an entry: Count stays at 2.
  item->SetValue(d, Value::Int32(3), {Value::String("b")});
  EXPECT_EQ(item->GetValue(d, {Value::String("b")}).ToString(), "3");
  EXPECT_EQ(dictionary->GetProperty("Count")->GetValue(d).ToString(), "2");
  // Add refuses a key that is already present, where the indexer would replace its value.
  EXPECT_THROW(Call(d, dictionary, "Add", {Value::String("a"), Value::Int32(0)}), ScriptError);
  try {
    item->GetValue(d, {Value::String("z")});
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.Kind(), ScriptErrorKind::KeyNotFound);
  }
  std::string seen;
  for (const Value& pair : Registry::Instance().Enumerate(d)) seen += pair.ToString();
  // Entries come in the order they were first added, not sorted by key, and replacing b's value
  // kept its place.
  EXPECT_EQ(seen, "[b, 3][a, 1]");
  EXPECT_EQ(Call(d, dictionary, "Remove", {Value::String("b")}).ToString(), "True");
  Value keys = dictionary->GetProperty("Keys")->GetValue(d);
  EXPECT_EQ(keys.GetType()->FullName(), "System.Collections.Generic.List`1[System.String]");
  // Keys is read after b was removed, so only a is left.
  EXPECT_EQ(keys.GetType()->GetProperty("Count")->GetValue(keys).ToString(), "1");
}

namespace {
struct Registered {
  int value = 4;
};
}  // namespace

// Runs before any test body, so the type is known without a call from the tests.
ZIBSCRIPT_REGISTER(Registered) { ZibScript::TypeBuilder<Registered>("ZibScript.Testing.Registered").Field("value", &Registered::value).Constructor<>(); }

TEST(Registry, RegistrationRunsAtStartUp) {
  const Type* type = Registry::Instance().FindType("ZibScript.Testing.Registered");
  ASSERT_NE(type, nullptr);
  Value v = type->CreateDefault();
  EXPECT_EQ(type->GetField("value")->GetValue(v).ToString(), "4");
  // The lookup by C++ typeid must lead to the same Type as the lookup by name.
  EXPECT_EQ(Registry::Instance().FindCpp(typeid(Registered)), type);
}

namespace {
struct Table {
  std::map<std::string, int> costs{{"hammer", 3}};
};
}  // namespace

// A std::map member appears as a script dictionary that works on the map itself, not on a
// converted copy.
TEST(Registry, MapFieldsAreDictionariesInPlace) {
  TypeBuilder<Table>("ZibScript.Testing.Table").Field("costs", &Table::costs);
  Table table;
  // Refers to the local table without taking it over, so table has to outlive t and the values
  // read from it.
  Value t = ToReference(&table);
  Value costs = t.GetType()->GetField("costs")->GetValue(t);
  EXPECT_EQ(costs.GetType()->FullName(), "System.Collections.Generic.Dictionary`2[System.String,System.Int32]");
  const PropertyInfo* item = TypeConversions::ResolveIndexer(costs.GetType(), {T("string")});
  EXPECT_EQ(item->GetValue(costs, {Value::String("hammer")}).ToString(), "3");
  // Setting an absent key inserts it, and the check on table.costs sees it at once.
  item->SetValue(costs, Value::Int32(5), {Value::String("rocket")});
  EXPECT_EQ(table.costs.at("rocket"), 5);
  EXPECT_EQ(Call(costs, costs.GetType(), "ContainsKey", {Value::String("hammer")}).ToString(), "True");
  std::string seen;
  for (const Value& pair : Registry::Instance().Enumerate(costs)) seen += pair.ToString();
  // The order is that of std::map, sorted by key, unlike the script-made dictionary above.
  EXPECT_EQ(seen, "[hammer, 3][rocket, 5]");
}

namespace {
// The virtual destructor and the three doubles take up the start of Doubler, which keeps its
// ICallable part away from offset 0.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};
// The interface sits at an offset inside the object, so every cast must adjust the pointer.
class Doubler : public Padding, public ICallable {
 public:
  Value Call(ScriptContext&, const Args& arguments) override { return arguments.at(0); }
};
}  // namespace

// Checks that conversions to and from an interface pointer apply the base-class offset; a plain
// reinterpretation of the address would fail here.
TEST(Registry, InterfacesThroughMultipleInheritance) {
  TypeBuilder<Doubler>("ZibScript.Testing.Doubler").Implements<ICallable>().Constructor<>();
  const Type* callable = TypeOf<ICallable>();
  EXPECT_EQ(callable->FullName(), "ZibScript.ICallable");
  const Type* doubler = T("ZibScript.Testing.Doubler");
  EXPECT_TRUE(callable->IsAssignableFrom(doubler));
  EXPECT_EQ(TypeConversions::ConversionScore(doubler, callable), 1);
  // A null type stands for the type of a null Value, which does not convert to ICallable.
  EXPECT_EQ(TypeConversions::ConversionScore(nullptr, callable), TypeConversions::IMPOSSIBLE_SCORE);
  Value v = doubler->CreateDefault();
  ICallable* function = FromValue<ICallable*>(v);
  // static_cast makes the compiler apply the offset, giving the address FromValue has to produce.
  EXPECT_EQ(function, static_cast<ICallable*>(v.Ptr<Doubler>()));
  EXPECT_EQ(dynamic_cast<Doubler*>(function), v.Ptr<Doubler>());
  // Seen through the interface pointer, the value still has the object's own type.
  EXPECT_EQ(ToReference(function).GetType(), doubler);
  // The Value made from the interface pointer must hold the address of the whole object, or field
  // access through it would be off by the offset.
  EXPECT_EQ(ToReference(function).Data(), v.Data());
}

namespace {
// A game class whose list member is registered before its element type is.
struct LateElement {
  int value = 0;
};
struct EarlyHolder {
  std::vector<LateElement> items;
  std::map<std::string, LateElement> byName;
};
}  // namespace

// The order of the two registrations is the point: the collection types exist before LateElement
// has its script name. Looking them up by that name later must find those same types, not build a
// second List or Dictionary.
TEST(Registry, ScriptNamedCollectionsAreTheGameMembersTypes) {
  TypeBuilder<EarlyHolder>("ZibScript.Testing.EarlyHolder")
      .Field("items", &EarlyHolder::items)
      .Field("byName", &EarlyHolder::byName);
  // Only from here on can a script name the element type, and with it the collections.
  TypeBuilder<LateElement>("ZibScript.Testing.LateElement").Field("value", &LateElement::value).Constructor<>();
  const Type* list = Registry::Instance().FindType("System.Collections.Generic.List`1[ZibScript.Testing.LateElement]");
  EXPECT_EQ(list, TypeOf<std::vector<LateElement>>());
  EXPECT_EQ(list, T("ZibScript.Testing.EarlyHolder")->GetField("items")->fieldType);
  const Type* map = Registry::Instance().FindType(
      "System.Collections.Generic.Dictionary`2[System.String,ZibScript.Testing.LateElement]");
  EXPECT_EQ(map, T("ZibScript.Testing.EarlyHolder")->GetField("byName")->fieldType);
}
