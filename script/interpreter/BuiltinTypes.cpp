// The language library's own types: the root object, primitives, texts, decimals, arrays,
// type objects and the generic list and dictionary definitions.

#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "script/interpreter/ListType.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/Utf16Text.h"

namespace ZibScript {

namespace {

template <class T>
Type* Primitive(const char* name, PrimitiveKind kind, TypeKind typeKind = TypeKind::Primitive) {
  // Uses the Type tied to the C++ type T rather than creating one by name, so values built from T
  // and scripts naming the type meet in one object. The name is set before IndexName, which needs
  // it.
  Type* t = detail::CppType<T>();
  t->SetFullName(name);
  t->SetKind(typeKind);
  t->SetPrimitive(kind);
  t->MarkRegistered();
  Registry::Instance().IndexName(t);
  return t;
}

// Goes through the standard conversion from text, so a script's Parse call accepts the same texts
// and fails in the same way as that conversion.
Value ParseAs(const Type* type, const std::string& text) { return StandardConversions::ChangeType(Value::String(text), type); }

template <class T>
void NumberMembers(const char* name, const Type* type) {
  (void)name;
  TypeBuilder<T> b(type->FullName(), TypeKind::Primitive);
  // Booleans and characters get Parse but no range constants. lowest() is used because min() of a
  // floating-point type is its smallest positive normal value, not its most negative one.
  if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) {
    b.Constant("MaxValue", std::numeric_limits<T>::max());
    b.Constant("MinValue", std::numeric_limits<T>::lowest());
  }
  MethodInfo parse;
  parse.name = "Parse";
  parse.declaringType = type;
  parse.isStatic = true;
  parse.returnType = type;
  // Reads the string type from the registry, so the primitives must have been created before this
  // runs.
  parse.parameters = {ParamInfo{"s", Registry::Instance().Builtin().string, false, Value()}};
  parse.invoke = [type](const MethodInfo&, const Value&, Args& a) {
    // Checked before AsString, so a null argument is reported as an argument error rather than
    // reaching the conversion.
    if (a[0].IsNull()) throw ScriptError("Value cannot be null.", ScriptErrorKind::Argument);
    return ParseAs(type, a[0].AsString());
  };
  b.GetType()->AddMethod(std::move(parse));
}

MethodInfo ObjectMethod(const char* name, const Type* result, std::vector<ParamInfo> params,
                        std::function<Value(const Value&, Args&)> body) {
  MethodInfo m;
  m.name = name;
  // Takes the root object from the registry, which therefore has to be stored there before the
  // first call.
  m.declaringType = Registry::Instance().Builtin().object;
  m.returnType = result;
  m.parameters = std::move(params);
  // Adapts a body that needs just the target and its arguments to the invoke signature; the body
  // is captured by value because it must outlive this call.
  m.invoke = [body](const MethodInfo&, const Value& target, Args& args) { return body(target, args); };
  return m;
}

// Text members, with positions and lengths in UTF-16 units (Utf16Text.h).
int32_t Length(const std::string& s) { return Utf16Text::Length(s); }
void CheckRange(const std::string& s, int32_t start, int32_t length) {
  // The sum is made in 64 bits, so a large start plus a large length cannot wrap around and pass.
  // A start equal to the text's length is allowed with length 0: for "abc", 3 and 0 pass, 3 and 1
  // fail.
  if (start < 0 || length < 0 || static_cast<int64_t>(start) + length > Utf16Text::Length(s)) throw ScriptError::IndexOutOfRange();
}
std::string Substring1(const std::string& s, int32_t start) {
  CheckRange(s, start, 0);
  // The remaining length is computed only after the check, so it cannot be negative; a start at
  // the very end gives an empty text.
  return Utf16Text::Substring(s, start, Utf16Text::Length(s) - start);
}
std::string Substring2(const std::string& s, int32_t start, int32_t length) {
  CheckRange(s, start, length);
  return Utf16Text::Substring(s, start, length);
}
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
// Searching backwards from position 0 can match only at position 0, so the rest of the text is not
// scanned. An empty part matches.
bool StartsWith(const std::string& s, const std::string& part) { return s.rfind(part, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& part) {
  // The size test comes first because the subtraction is unsigned and would wrap for a part longer
  // than the text.
  return s.size() >= part.size() && s.compare(s.size() - part.size(), part.size(), part) == 0;
}
int32_t IndexOf(const std::string& s, const std::string& part) {
  size_t at = s.find(part);
  // find counts bytes while scripts count UTF-16 units, so the position is converted. Returning
  // the byte position would be too high whenever a character before the match takes more bytes
  // than units.
  return at == std::string::npos ? -1 : Utf16Text::UnitIndexOfByte(s, at);
}
std::string Replace(const std::string& s, const std::string& from, const std::string& to) {
  // An empty search text would match at every position without moving pos forward, and the loop
  // below would not end.
  if (from.empty()) throw ScriptError("String cannot be of zero length.", ScriptErrorKind::Argument);
  std::string out;
  size_t pos = 0;
  // Continues behind the match in the source text, so inserted text is not searched again and
  // matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
  for (size_t at; (at = s.find(from, pos)) != std::string::npos; pos = at + from.size()) out += s.substr(pos, at - pos) + to;
  return out + s.substr(pos);
}
std::string ToUpper(const std::string& s) { return Utf16Text::ToUpper(s); }
std::string ToLower(const std::string& s) { return Utf16Text::ToLower(s); }
std::string Trim(const std::string& s) { return Utf16Text::Trim(s); }
char16_t CharAt(const std::string& s, int32_t index) {
  char16_t unit = 0;
  if (!Utf16Text::UnitAt(s, index, unit)) throw ScriptError::IndexOutOfRange();
  return unit;
}
// Takes a Value rather than a text so that null can be passed in and answered; a value that is
// neither null nor a text gives false.
bool IsNullOrEmpty(const Value& s) { return s.IsNull() || (s.IsString() && s.AsString().empty()); }
std::string Concat(const Value& a, const Value& b) { return a.ToString() + b.ToString(); }

Decimal DecAdd(Decimal a, Decimal b) { return a + b; }
Decimal DecSub(Decimal a, Decimal b) { return a - b; }
Decimal DecMul(Decimal a, Decimal b) { return a * b; }
Decimal DecDiv(Decimal a, Decimal b) { return a / b; }
Decimal DecMod(Decimal a, Decimal b) { return a % b; }
bool DecEq(Decimal a, Decimal b) { return a == b; }
// This and the comparisons below are derived from == and < alone. Negating them is valid because a
// decimal has no not-a-number value that would compare false both ways.
bool DecNe(Decimal a, Decimal b) { return !(a == b); }
bool DecLt(Decimal a, Decimal b) { return a < b; }
bool DecGt(Decimal a, Decimal b) { return b < a; }
bool DecLe(Decimal a, Decimal b) { return !(b < a); }
bool DecGe(Decimal a, Decimal b) { return !(a < b); }
// Registered below as the implicit conversion, since every 64-bit integer fits a decimal exactly.
// The way to double is explicit because it can lose digits.
Decimal DecFromLong(int64_t v) { return Decimal::FromInt64(v); }
double DecToDouble(Decimal d) { return d.ToDouble(); }

}  // namespace

// The order matters. The root types come first because later types name them as bases, then the
// primitives, then their text and equality operations, then members whose signatures refer to
// those types. Helpers such as NumberMembers read the registry's builtins, which the reference b
// fills step by step.
void RegisterBuiltinTypes() {
  Registry& r = Registry::Instance();
  auto& b = r.MutableBuiltins();

  Type* object = r.CreateType("System.Object", TypeKind::Class);
  object->MarkRegistered();
  // A plain object has no state; its identity is its allocation.
  object->MutableOps().createDefault = [object]() {
    // The byte's content is not used. Its address tells one object from another, and the shared
    // pointer handed to the value keeps that address from being reused while the object lives.
    auto instance = std::make_shared<char>(0);
    return Value::Reference(object, instance.get(), instance);
  };
  r.IndexName(object);
  b.object = object;
  Type* valueType = r.CreateType("System.ValueType", TypeKind::Class);
  valueType->SetBase(object, nullptr);
  valueType->MarkRegistered();
  r.IndexName(valueType);
  b.valueType = valueType;
  Type* enumBase = r.CreateType("System.Enum", TypeKind::Class);
  enumBase->SetBase(valueType, nullptr);
  enumBase->MarkRegistered();
  r.IndexName(enumBase);
  b.enumBase = enumBase;
  Type* array = r.CreateType("System.Array", TypeKind::Class);
  array->SetBase(object, nullptr);
  array->MarkRegistered();
  r.IndexName(array);
  b.array = array;
  Type* type = r.CreateType("System.Type", TypeKind::Class);
  type->SetBase(object, nullptr);
  type->MarkRegistered();
  // A type object's text is the name of the type it stands for, not "System.Type".
  type->MutableOps().toString = [](const Value& v) { return v.AsTypeObject()->FullName(); };
  r.IndexName(type);
  b.type = type;

  // Text is registered as a class, unlike the primitives after it, and decimal as a structure,
  // although both also carry a primitive kind.
  b.string = Primitive<std::string>("System.String", PrimitiveKind::String, TypeKind::Class);
  b.boolean = Primitive<bool>("System.Boolean", PrimitiveKind::Boolean);
  b.character = Primitive<char16_t>("System.Char", PrimitiveKind::Char);
  b.sbyte = Primitive<int8_t>("System.SByte", PrimitiveKind::SByte);
  b.byte = Primitive<uint8_t>("System.Byte", PrimitiveKind::Byte);
  b.int16 = Primitive<int16_t>("System.Int16", PrimitiveKind::Int16);
  b.uint16 = Primitive<uint16_t>("System.UInt16", PrimitiveKind::UInt16);
  b.int32 = Primitive<int32_t>("System.Int32", PrimitiveKind::Int32);
  b.uint32 = Primitive<uint32_t>("System.UInt32", PrimitiveKind::UInt32);
  b.int64 = Primitive<int64_t>("System.Int64", PrimitiveKind::Int64);
  b.uint64 = Primitive<uint64_t>("System.UInt64", PrimitiveKind::UInt64);
  b.single = Primitive<float>("System.Single", PrimitiveKind::Single);
  b.doubleType = Primitive<double>("System.Double", PrimitiveKind::Double);
  b.decimal = Primitive<Decimal>("System.Decimal", PrimitiveKind::Decimal, TypeKind::Struct);
  // Done once the primitive pointers above are filled in; any earlier, the assignment would take
  // over pointers not yet set.
  detail::inlineTypes = b;
  // The bases are attached in one pass after creation. The builtins are held as pointers to const,
  // hence the casts here and in setText.
  for (const Type* t : {b.boolean, b.character, b.sbyte, b.byte, b.int16, b.uint16, b.int32, b.uint32, b.int64, b.uint64, b.single,
                        b.doubleType, b.decimal})
    const_cast<Type*>(t)->SetBase(valueType, nullptr);
  // Text is a reference type, so it derives from the root object directly and not from
  // System.ValueType.
  const_cast<Type*>(b.string)->SetBase(object, nullptr);

  auto setText = [](const Type* t, std::function<std::string(const Value&)> f) { const_cast<Type*>(t)->MutableOps().toString = std::move(f); };
  setText(b.string, [](const Value& v) { return v.AsString(); });
  setText(b.boolean, [](const Value& v) { return std::string(*v.Ptr<bool>() ? "True" : "False"); });
  setText(b.character, [](const Value& v) { return StandardConversions::CharToString(*v.Ptr<char16_t>()); });
  // to_string has no overload for 8-bit integers, so the value is promoted to int and printed as a
  // number: 65 gives "65", not "A".
  setText(b.sbyte, [](const Value& v) { return std::to_string(*v.Ptr<int8_t>()); });
  setText(b.byte, [](const Value& v) { return std::to_string(*v.Ptr<uint8_t>()); });
  setText(b.int16, [](const Value& v) { return std::to_string(*v.Ptr<int16_t>()); });
  setText(b.uint16, [](const Value& v) { return std::to_string(*v.Ptr<uint16_t>()); });
  setText(b.int32, [](const Value& v) { return std::to_string(*v.Ptr<int32_t>()); });
  setText(b.uint32, [](const Value& v) { return std::to_string(*v.Ptr<uint32_t>()); });
  setText(b.int64, [](const Value& v) { return std::to_string(*v.Ptr<int64_t>()); });
  setText(b.uint64, [](const Value& v) { return std::to_string(*v.Ptr<uint64_t>()); });
  // Floating-point values use the engine's formatting, because std::to_string would print six
  // fractional digits for every number.
  setText(b.single, [](const Value& v) { return engine::ToString(*v.Ptr<float>()); });
  setText(b.doubleType, [](const Value& v) { return engine::ToString(*v.Ptr<double>()); });
  setText(b.decimal, [](const Value& v) { return v.Ptr<Decimal>()->ToString(); });
  // Identity of structures compares the stored digits, so 1.0 and 1.00 differ.
  const_cast<Type*>(b.decimal)->MutableOps().equals = [](const void* x, const void* y) {
    return static_cast<const Decimal*>(x)->Identical(*static_cast<const Decimal*>(y));
  };
  // Looping over a text yields characters as UTF-16 units, matching Length and the indexer; a
  // character outside the basic plane therefore arrives as two values. The list is built in full
  // before the loop sees its first element.
  const_cast<Type*>(b.string)->MutableOps().enumerate = [](const Value& v) {
    std::vector<Value> out;
    for (char16_t unit : Utf16Text::Units(v.AsString())) out.push_back(Value::Char(unit));
    return out;
  };

  // Members every type inherits from the root object.
  object->AddMethod(ObjectMethod("ToString", b.string, {}, [](const Value& v, Args&) { return Value::String(v.ToString()); }));
  object->AddMethod(ObjectMethod("Equals", b.boolean, {ParamInfo{"obj", object, false, Value()}},
                                 [](const Value& v, Args& a) { return Value::Boolean(ObjectEquals(v, a[0])); }));
  object->AddMethod(ObjectMethod("GetHashCode", b.int32, {}, [](const Value& v, Args&) {
    // The hash is taken from the text, so values with the same text share a hash: the integer 1
    // and the text "1" collide. The cast keeps 32 bits of the result, which may be negative.
    return Value::Int32(static_cast<int32_t>(std::hash<std::string>()(v.ToString())));
  }));
  object->AddMethod(ObjectMethod("GetType", type, {}, [](const Value& v, Args&) { return Value::TypeObject(v.GetType()); }));

  NumberMembers<bool>("Boolean", b.boolean);
  NumberMembers<char16_t>("Char", b.character);
  NumberMembers<int8_t>("SByte", b.sbyte);
  NumberMembers<uint8_t>("Byte", b.byte);
  NumberMembers<int16_t>("Int16", b.int16);
  NumberMembers<uint16_t>("UInt16", b.uint16);
  NumberMembers<int32_t>("Int32", b.int32);
  NumberMembers<uint32_t>("UInt32", b.uint32);
  NumberMembers<int64_t>("Int64", b.int64);
  NumberMembers<uint64_t>("UInt64", b.uint64);
  NumberMembers<float>("Single", b.single);
  NumberMembers<double>("Double", b.doubleType);

  // Extension functions take the text itself as their first parameter. The two Substring entries
  // share a name and differ in their number of parameters.
  TypeBuilder<std::string>("System.String", TypeKind::Class)
      .Property("Length", &Length)
      .Indexer(&CharAt)
      .Extension("Substring", &Substring1)
      .Extension("Substring", &Substring2)
      .Extension("Contains", &Contains)
      .Extension("StartsWith", &StartsWith)
      .Extension("EndsWith", &EndsWith)
      .Extension("IndexOf", &IndexOf)
      .Extension("Replace", &Replace)
      .Extension("ToUpper", &ToUpper)
      .Extension("ToLower", &ToLower)
      .Extension("Trim", &Trim)
      .Method("IsNullOrEmpty", &IsNullOrEmpty)
      .Method("Concat", &Concat);

  TypeBuilder<Decimal>("System.Decimal", TypeKind::Struct)
      .Operator("op_Addition", &DecAdd)
      .Operator("op_Subtraction", &DecSub)
      .Operator("op_Multiply", &DecMul)
      .Operator("op_Division", &DecDiv)
      .Operator("op_Modulus", &DecMod)
      .Operator("op_Equality", &DecEq)
      .Operator("op_Inequality", &DecNe)
      .Operator("op_LessThan", &DecLt)
      .Operator("op_GreaterThan", &DecGt)
      .Operator("op_LessThanOrEqual", &DecLe)
      .Operator("op_GreaterThanOrEqual", &DecGe)
      .Operator("op_Implicit", &DecFromLong)
      .Operator("op_Explicit", &DecToDouble);
  // Repeats what Primitive set earlier, so the primitive kind holds regardless of what the builder
  // did to the type in between.
  const_cast<Type*>(b.decimal)->SetPrimitive(PrimitiveKind::Decimal);

  Type* list = r.CreateType("System.Collections.Generic.List`1", TypeKind::GenericDefinition);
  list->SetBase(object, nullptr);
  list->MarkRegistered();
  list->SetGenericFactory(1, [](const TypeArgs& args) -> const Type* {
    // Looks for the finished type under its full name first, such as
    // "System.Collections.Generic.List`1[System.Int32]", so repeated requests share one type. A
    // type found there counts only if it knows its generic definition; otherwise building goes on
    // below.
    if (const Type* existing = Registry::Instance().FindIndexed("System.Collections.Generic.List`1[" + args[0]->FullName() + "]"))
      if (existing->GenericTypeDefinition()) return existing;
    bool created = false;
    Type* t = detail::NewListType(args[0], nullptr, created);
    // Members are added only to a type that was newly made, as adding them to an existing one
    // would duplicate them.
    if (created) detail::BuildListMembers<Value>(*t, args[0]);
    return t;
  });
  r.IndexName(list);
  b.listDefinition = list;
  RegisterDictionaryTypes();
}

}  // namespace ZibScript
