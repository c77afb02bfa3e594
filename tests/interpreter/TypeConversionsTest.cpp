/*
 * Checks the script interpreter's type rules: how a conversion is scored, which overload those
 * scores select, how literals are parsed, and what values and errors conversions and operators
 * yield. Most tests walk a table of cases and compare the result's type and printed text, so a new
 * case is usually one more row. Picker and Money are script types made for these tests. They live
 * in the process-wide registry, so a test that uses them calls RegisterPicker before it looks them
 * up by name. Failure tables expect a ScriptError and check its kind or its exact message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Test/TestObject.h"
#include "script/interpreter/Test/TestStruct.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"

using namespace ZibScript;

namespace {

const Registry::Builtins& B() { return Registry::Instance().Builtin(); }
// Gives nullptr for a name that does not resolve, so a misspelt name in a table shows up as a null
// type and not as an exception here.
const Type* T(const char* name) { return TypeConversions::ResolveType(name); }

// Overloads whose picks the tests check.
struct Picker {
  // Overloads that share a script name return different words, so the returned text tells which
  // one was invoked.
  static std::string IntOrFloatI(int) { return "int"; }
  static std::string IntOrFloatF(float) { return "float"; }
  static std::string TextOrLongS(std::string) { return "string"; }
  static std::string TextOrLongL(int64_t) { return "long"; }
  static std::string TextOrStructS(std::string) { return "string"; }
  static std::string TextOrStructT(ZibScript::Test::TestStruct) { return "struct"; }
  static std::string FirstA(int) { return "first"; }
  static std::string FirstB(int) { return "second"; }
  static std::string Defaulted(int x) { return std::to_string(x); }
  static std::string ObjectParam(const Value&) { return "object"; }
  static std::string StructParam(ZibScript::Test::TestStruct) { return "struct"; }
};

// A struct with one conversion operator in each direction. They scale by 100: the long 2 becomes
// 200 cents, and 200 cents become the double 2.
struct Money {
  int64_t cents = 0;
};
Money AddMoney(Money a, Money b) { return Money{a.cents + b.cents}; }
Money MoneyFromLong(int64_t v) { return Money{v * 100}; }
double MoneyToDouble(Money m) { return static_cast<double>(m.cents) / 100; }

// Several tests call this and may run alone or in another order, so each asks for the registration
// itself and the static flag lets only the first call do it.
void RegisterPicker() {
  static bool done = false;
  if (done) return;
  done = true;
  // Order matters for First: its two overloads take the same parameter, so their scores tie and
  // the one registered earlier must win.
  TypeBuilder<Picker>("ZibScript.Testing.Picker")
      .Method("IntOrFloat", &Picker::IntOrFloatI)
      .Method("IntOrFloat", &Picker::IntOrFloatF)
      .Method("TextOrLong", &Picker::TextOrLongS)
      .Method("TextOrLong", &Picker::TextOrLongL)
      .Method("TextOrStruct", &Picker::TextOrStructS)
      .Method("TextOrStruct", &Picker::TextOrStructT)
      .Method("First", &Picker::FirstA)
      .Method("First", &Picker::FirstB)
      .Method("Defaulted", &Picker::Defaulted, Defaults(7))
      .Method("ObjectParam", &Picker::ObjectParam)
      .Method("StructParam", &Picker::StructParam);
  // Both conversions carry the name op_Implicit and differ only in parameter and result type, so a
  // lookup has to go by those types and not by the name.
  TypeBuilder<Money>("ZibScript.Testing.Money", TypeKind::Struct)
      .Field("cents", &Money::cents)
      .Operator("op_Addition", &AddMoney)
      .Operator("op_Implicit", &MoneyFromLong)
      .Operator("op_Implicit", &MoneyToDouble);
}

// Resolves a call from argument types alone, then invokes the winner and returns the word it
// reports. A nullptr in args stands for a null argument, and the result is "none" when no overload
// fits.
std::string Pick(const char* method, std::vector<const Type*> args) {
  RegisterPicker();
  auto group = TypeConversions::ResolveMethod(T("ZibScript.Testing.Picker"), method);
  const MethodInfo* m = group->resolveMethod(args, nullptr, nullptr);
  if (!m) return "none";
  Args values;
  // Runs over the parameters, not the arguments, so that trailing ones left out get their declared
  // default. A given argument becomes a default value of its own type, not the parameter's:
  // IntOrFloat called with an Int64 hands Invoke an Int64 for a float parameter.
  for (size_t i = 0; i < m->parameters.size(); ++i)
    values.push_back(i >= args.size() ? m->parameters[i].defaultValue : args[i] ? args[i]->CreateDefault() : Value());
  // The methods are static, so an empty Value serves as the target.
  return m->Invoke(Value(), values).AsString();
}

}  // namespace

// A lower score is a closer match: 0 for the same type, 10 for turning a number into text, 50 for
// going through a conversion operator. Null fits string and object at 0 but never int. Inheritance
// counts one way only, from TestObject to its base.
TEST(TypeConversions, ConversionScores) {
  const Type* object = B().object;
  struct Case {
    const Type* arg;
    const Type* param;
    int score;
  } cases[] = {
      {B().int64, B().single, 1},      {B().int64, B().int32, 2},
      {B().int64, B().doubleType, 2},  {B().character, B().int32, 6},
      {B().int32, B().int32, 0},       {nullptr, B().string, 0},
      {nullptr, object, 0},            {nullptr, B().int32, TypeConversions::IMPOSSIBLE_SCORE},
      {B().int32, B().string, 10},     {B().int32, object, 1},
      {B().boolean, B().int32, TypeConversions::IMPOSSIBLE_SCORE},
      {T("ZibScript.Test.TestObject"), T("ZibScript.Test.TestObjectBase"), 1},
      {T("ZibScript.Test.TestObjectBase"), T("ZibScript.Test.TestObject"), TypeConversions::IMPOSSIBLE_SCORE},
  };
  // The message names both types because the table rows have no label; a null argument type has no
  // FullName to call.
  for (const Case& c : cases)
    EXPECT_EQ(TypeConversions::ConversionScore(c.arg, c.param), c.score)
        << (c.arg ? c.arg->FullName() : "null") << " -> " << c.param->FullName();
  // Must come before the lookup of Money, which would otherwise give nullptr when this test runs
  // first.
  RegisterPicker();
  const Type* money = T("ZibScript.Testing.Money");
  EXPECT_EQ(TypeConversions::ConversionScore(B().int64, money), 50);
  // Found among the source type's own conversion operators.
  EXPECT_EQ(TypeConversions::ConversionScore(money, B().doubleType), 50);
  // Scoring the operator from long asks for this very cast again (and gets none); the
  // operator to double is then the nearest by its result.
  EXPECT_EQ(TypeConversions::ConversionScore(money, B().int64), 50);
  // The cast found for long returns a double, so a caller that wants a long still has to convert
  // the operator's result.
  EXPECT_EQ(TypeConversions::GetCast(money, B().int64)->returnType, B().doubleType);
}

// Ties the scores to actual picks. An Int64 goes to float at 1 and to int at 2, so float wins;
// text at 10 is taken only where nothing closer is offered.
TEST(TypeConversions, OverloadPicks) {
  const Type* text = B().string;
  EXPECT_EQ(Pick("IntOrFloat", {B().int64}), "float");
  EXPECT_EQ(Pick("TextOrLong", {B().int64}), "long");
  EXPECT_EQ(Pick("TextOrStruct", {B().int64}), "string");
  EXPECT_EQ(Pick("TextOrLong", {text}), "string");
  // Equal scores fall to the overload registered first.
  EXPECT_EQ(Pick("First", {B().int32}), "first");
  // No argument is given, so the default 7 fills the parameter.
  EXPECT_EQ(Pick("Defaulted", {}), "7");
  EXPECT_EQ(Pick("ObjectParam", {nullptr}), "object");
  // A struct parameter cannot take null, while the object parameter above can.
  EXPECT_EQ(Pick("StructParam", {nullptr}), "none");
  // One argument too many rules out both overloads, however well the first one fits.
  EXPECT_EQ(Pick("IntOrFloat", {B().int32, B().int32}), "none");
}

// The type follows from the literal's form. Hex digits fill 64 bits, so sixteen F digits read as
// -1. An f suffix is dropped and does not force a float: 2.5f is a Double and 3f an Int64. A
// quoted string has its escapes replaced, while one with @ keeps its backslashes.
TEST(TypeConversions, ParseLiterals) {
  struct Case {
    const char* text;
    const char* type;
    const char* printed;
  } cases[] = {
      {"0X1f", "System.Int64", "31"},          {"0xFFFFFFFFFFFFFFFF", "System.Int64", "-1"},
      {"2.5f", "System.Double", "2.5"},        {"3f", "System.Int64", "3"},
      {"42", "System.Int64", "42"},            {"1.5e3", "System.Double", "1500"},
      {"true", "System.Boolean", "True"},      {"'x'", "System.Char", "x"},
      {"\"a\\tb\\u0041\\\\\"", "System.String", "a\tbA\\"},
      {"@\"a\\tb\"\"c\"", "System.String", "a\\tb\"\"c"},
  };
  for (const Case& c : cases) {
    Value v = TypeConversions::ParseLitteral(c.text);
    EXPECT_EQ(v.GetType()->FullName(), c.type) << c.text;
    EXPECT_EQ(v.ToString(), c.printed) << c.text;
  }
  // Null stands apart from the table, whose loop reads a type name from each result.
  EXPECT_TRUE(TypeConversions::ParseLitteral("null").IsNull());
  // Rejected are an L suffix, an exponent without a decimal point, a number above the Int64 range
  // and a hex prefix without digits.
  for (const char* bad : {"10L", "1e5", "99999999999999999999", "0x"}) EXPECT_THROW(TypeConversions::ParseLitteral(bad), ScriptError) << bad;
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. An enum value
// without a name prints as its number, a decimal keeps its trailing zero, and text may hold group
// separators.
TEST(TypeConversions, Conversions) {
  struct Case {
    Value value;
    const Type* to;
    const char* printed;
  } cases[] = {
      {Value::String("12"), B().int32, "12"},   {Value::Double(2.5), B().int32, "2"},
      {Value::Double(3.5), B().int32, "4"},     {Value::Double(-2.5), B().int64, "-2"},
      {Value::Int64(5), B().single, "5"},       {Value::String("true"), B().boolean, "True"},
      {Value::Int64(0), B().boolean, "False"},  {Value::Int64(2), T("ZibScript.Test.TestEnum"), "B"},
      {Value::Int64(3), T("ZibScript.Test.TestEnum"), "3"},
      {Value::Int64(7), B().string, "7"},       {Value::String("1,000.5"), B().doubleType, "1000.5"},
      {Value::Double(0.1), B().decimal, "0.1"}, {Value::String("1.50"), B().decimal, "1.50"},
      {Value::Char(u'A'), B().int32, "65"},
  };
  for (const Case& c : cases) {
    Value v = TypeConversions::ConvertType(c.value, c.to);
    // Types are compared by address, so the conversion must return the very Type object that was
    // asked for.
    EXPECT_EQ(v.GetType(), c.to) << c.printed;
    EXPECT_EQ(v.ToString(), c.printed);
  }
  Value object = Value::Int32(3);
  // Converting to object must hand back the same instance; a copy would break reference
  // comparisons in scripts.
  EXPECT_TRUE(TypeConversions::ConvertType(object, B().object).SameObject(object));
  RegisterPicker();
  // Runs both operators in turn: 2 becomes 200 cents, which then converts back to 2.
  Value money = TypeConversions::ConvertType(Value::Int64(2), T("ZibScript.Testing.Money"));
  EXPECT_EQ(FromValue<Money>(money).cents, 200);
  EXPECT_EQ(TypeConversions::ConvertType(money, B().doubleType).ToString(), "2");

  // The kind matters as well as the failure itself: unreadable text is Format, while 300 for a
  // byte (at most 255) or 1e20 for an Int64 is Overflow.
  struct Failure {
    Value value;
    const Type* to;
    ScriptErrorKind kind;
  } failures[] = {
      {Value::Char(u'a'), B().boolean, ScriptErrorKind::InvalidCast},
      {Value::String("x"), B().int32, ScriptErrorKind::Format},
      {Value::Int64(300), B().byte, ScriptErrorKind::Overflow},
      {Value::Double(1e20), B().int64, ScriptErrorKind::Overflow},
      {Value::String("A"), T("ZibScript.Test.TestEnum"), ScriptErrorKind::Argument},
  };
  for (const Failure& f : failures) {
    try {
      TypeConversions::ConvertType(f.value, f.to);
      // Reached only when nothing was thrown; without it a conversion that wrongly succeeds would
      // pass unnoticed.
      ADD_FAILURE() << "converted " << f.value.ToString() << " to " << f.to->FullName();
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Kind(), f.kind) << e.what();
    }
  }
  try {
    TypeConversions::ConvertType(Value::Int32(1), T("ZibScript.Test.TestObject"));
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Cannot convert System.Int32 to ZibScript.Test.TestObject");
  }
}

// Results wrap in 64 bits: INT64_MAX times 2 gives -2. Dividing by zero yields 0 and its remainder
// is the dividend, so a == (a / b) * b + a % b still holds. Division truncates toward zero, so -7
// / 2 is -3 with remainder -1. A shift count uses its low six bits: 65 acts as 1.
TEST(TypeConversions, IntegerArithmeticEdges) {
  struct Case {
    int64_t a;
    const char* op;
    int64_t b;
    int64_t result;
  } cases[] = {
      {INT64_MAX, "+", 1, INT64_MIN}, {INT64_MIN, "-", 1, INT64_MAX}, {INT64_MAX, "*", 2, -2},
      {INT64_MIN, "/", -1, INT64_MIN}, {INT64_MIN, "%", -1, 0},       {7, "/", 0, 0},
      {7, "%", 0, 7},                 {7, "/", 2, 3},                 {-7, "/", 2, -3},
      {-7, "%", 2, -1},               {1, "<<", 65, 2},               {-8, ">>", 1, -4},
      {1, "<<", 63, INT64_MIN},       {6, "&", 3, 2},                 {6, "|", 3, 7},
      {6, "^", 3, 5},
  };
  for (const Case& c : cases) {
    Value v = TypeConversions::Operation(Value::Int64(c.a), Value::Int64(c.b), c.op);
    // Asserted, not merely expected, because the next line reads the payload through an int64_t
    // pointer.
    ASSERT_EQ(v.GetType(), B().int64);
    EXPECT_EQ(*v.Ptr<int64_t>(), c.result) << c.a << " " << c.op << " " << c.b;
  }
  EXPECT_EQ(TypeConversions::Operation(Value::Int32(1), Value::Int64(2), "+").GetType(), B().int64);
  // Char takes part as its code: 97 + 1 prints as 98, not as a letter.
  EXPECT_EQ(TypeConversions::Operation(Value::Char(u'a'), Value::Int32(1), "+").ToString(), "98");
  Value enumOr = TypeConversions::Operation(Value::Enum(T("ZibScript.Test.TestEnum"), 1), Value::Enum(T("ZibScript.Test.TestEnum"), 2), "|");
  // Combining two enum values gives a plain Int64, so a caller that needs the enum has to convert
  // it back.
  EXPECT_EQ(enumOr.GetType(), B().int64);
  EXPECT_EQ(enumOr.ToString(), "3");
}

TEST(TypeConversions, MixedOperations) {
  // Takes the operator between its operands to read like script code; Operation itself takes it
  // last.
  auto op = [](Value a, const char* o, Value b) { return TypeConversions::Operation(a, b, o).ToString(); };
  EXPECT_EQ(op(Value::Int64(1), "+", Value::Double(2.5)), "3.5");
  // The remainder keeps the dividend's sign: -7.5 is -3 times 2 with -1.5 left over.
  EXPECT_EQ(op(Value::Double(-7.5), "%", Value::Int64(2)), "-1.5");
  EXPECT_EQ(op(Value::String("a"), "+", Value::Int64(1)), "a1");
  EXPECT_EQ(op(Value::Int64(1), "+", Value::String("a")), "1a");
  EXPECT_EQ(op(Value::Boolean(true), "==", Value::Boolean(true)), "True");
  EXPECT_EQ(op(Value::Boolean(false), "!=", Value::Boolean(true)), "True");
  // A boolean and a number compare as unequal and do not raise an error, even for true and 1.
  EXPECT_EQ(op(Value::Boolean(true), "==", Value::Int64(1)), "False");
  EXPECT_EQ(op(Value(), "==", Value()), "True");
  EXPECT_EQ(op(Value::Double(NAN), "!=", Value::Double(NAN)), "True");
  EXPECT_EQ(op(Value::Double(NAN), "<", Value::Double(1)), "False");
  EXPECT_EQ(op(Value::FromDecimal(Decimal::Parse("0.1")), "+", Value::Int64(2)), "2.1");
  RegisterPicker();
  Value sum = TypeConversions::Operation(ToValue(Money{5}), ToValue(Money{7}), "+");
  EXPECT_EQ(FromValue<Money>(sum).cents, 12);

  // These messages are matched word for word, so rewording one in the interpreter means changing
  // it here too.
  struct Failure {
    Value a;
    const char* op;
    Value b;
    const char* message;
  } failures[] = {
      {Value::Boolean(true), "&", Value::Boolean(false), "Invalid & operation between System.Boolean and System.Boolean"},
      {Value(), "+", Value::Int32(1), "Unhandled null operation"},
      {Value::String("a"), "-", Value::Int32(1), "Unhandled string operator"},
      {ToValue(ZibScript::Test::TestStruct()), "-", ToValue(ZibScript::Test::TestStruct()),
       "Invalid operator - between ZibScript.Test.TestStruct and ZibScript.Test.TestStruct"},
  };
  for (const Failure& f : failures) {
    try {
      TypeConversions::Operation(f.a, f.b, f.op);
      ADD_FAILURE() << f.message;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
  }
}

// Structs compare by content: a and b are separate values with equal fields, and c differs in one
// field. Objects compare by identity, so two default-built TestObjects are unequal, while two
// references to one object are equal.
TEST(TypeConversions, StructEquality) {
  Value a = ToValue(ZibScript::Test::TestStruct(1, 2, ZibScript::Test::TestEnum::B));
  Value b = ToValue(ZibScript::Test::TestStruct(1, 2, ZibScript::Test::TestEnum::B));
  Value c = ToValue(ZibScript::Test::TestStruct(1, 3, ZibScript::Test::TestEnum::B));
  EXPECT_EQ(TypeConversions::Operation(a, b, "==").ToString(), "True");
  EXPECT_EQ(TypeConversions::Operation(a, c, "!=").ToString(), "True");
  ZibScript::Test::TestObject o;
  EXPECT_FALSE(TypeConversions::InstancesAreEqual(ToReference(&o), ToValue(ZibScript::Test::TestObject())));
  EXPECT_TRUE(TypeConversions::InstancesAreEqual(ToReference(&o), ToReference(&o)));
}

TEST(TypeConversions, UsingsAndTypeNames) {
  TypeConversions::AddUsing("ZibScript.Test.*");
  // The repeated using is deliberate: adding it twice must leave the short name resolvable.
  TypeConversions::AddUsing("ZibScript.Test.*");
  EXPECT_EQ(T("TestObject"), Registry::Instance().FindType("ZibScript.Test.TestObject"));
  TypeConversions::AddUsing("First.Widget");
  TypeConversions::AddUsing("ZibScript.Test.Widget");
  // Both usings end in Widget, and the one added later wins.
  EXPECT_EQ(TypeConversions::ResolveUsingClass("Widget"), "ZibScript.Test.Widget");
  EXPECT_EQ(T("int"), B().int32);
  EXPECT_EQ(T("List`1")->FullName(), "System.Collections.Generic.List`1");
  EXPECT_EQ(T("NoSuchType"), nullptr);
  // Two dimensions are written with one comma between the brackets.
  EXPECT_EQ(TypeConversions::MakeArrayType(B().int32, 2)->FullName(), "System.Int32[,]");
}
