/*
 * Decides how script values change type, which overload a call picks and what a binary operator
 * yields. Type names pass through an alias table and a namespace list to the registry, and
 * candidates are ranked by the sum of one conversion score per argument, lowest first. Operators
 * try the cheap integer and scalar cases first, then the rules for null, text and numbers, and
 * last the operator methods of the left operand's type. Scoring and cast lookup call each other,
 * so the cast lookup carries a guard that ends the cycle. The tables and caches live in one shared
 * state created on first use.
 */
#include "script/interpreter/TypeConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/Utf16Text.h"

namespace ZibScript {

namespace {

// Tables shared by the static methods below. Reach them through S(), which makes sure that the
// builtin type lists and the default usings are in place.
struct State {
  // Operator symbol to the name of the static method that implements it. It also holds unary
  // symbols such as "++" and "!", which ParseOperator does not know, so those can only be looked
  // up through ResolveOperator.
  std::map<std::string, std::string> operatorNames{
      {"++", "op_Increment"},       {"--", "op_Decrement"},       {"!", "op_LogicalNot"},         {"+", "op_Addition"},
      {"-", "op_Subtraction"},      {"*", "op_Multiply"},         {"/", "op_Division"},           {"&", "op_BitwiseAnd"},
      {"|", "op_BitwiseOr"},        {"^", "op_ExclusiveOr"},      {"~", "op_OnesComplement"},     {"==", "op_Equality"},
      {"!=", "op_Inequality"},      {"<", "op_LessThan"},         {">", "op_GreaterThan"},        {"<=", "op_LessThanOrEqual"},
      {">=", "op_GreaterThanOrEqual"}, {"<<", "op_LeftShift"},    {">>", "op_RightShift"},        {"%", "op_Modulus"}};
  // Short class name to full name, for example "Vector3" to "engine.Vector3".
  std::unordered_map<std::string, std::string> usingClasses;
  // Prefixes with their final dot kept, for example "engine.", so a type name can be appended
  // directly. They are tried in the order they were added.
  std::vector<std::string> usingNameSpaces;
  // Successful lookups only. A name that was not found is searched again next time, so a type
  // registered later can still be resolved.
  std::unordered_map<std::string, const Type*> typesCache;
  // Entries ending in "*" open a whole namespace, the others give one class a short name. The
  // order of the namespace entries matters: "engine.*" comes before "System.*", so a simple name
  // present in both resolves to the engine type.
  std::vector<std::string> defaultUsings{
      "ZibScript.ScriptHook",
      "engine.GameObject",
      "engine.Component",
      "engine.Vector4",
      "engine.Vector3",
      "engine.Vector2",
      "engine.Debug",
      "engine.Mathf",
      "System.Collections.Generic.List",
      "System.Collections.Generic.Dictionary",
      "System.Console",
      "System.Math",
      "System.Object",
      "ZibScript.ScriptEvent",
      "engine.*",
      "System.*",
      "System.Collections.Generic.*",
  };
  std::string typeQualifiers = "FfDdMm";
  // Types whose arithmetic is done on 64-bit integers. Characters are included, booleans are not.
  std::vector<const Type*> intTypes;
  std::vector<const Type*> floatTypes;
  // The distance between two positions is the cost of converting one type to the other, so
  // reordering this list changes which overloads scripts get.
  std::vector<const Type*> typesRank;
  // Method groups by "type full name.method name". Empty groups are stored too.
  std::unordered_map<std::string, std::shared_ptr<MethodDesc>> methodCache;
  bool usingsReady = false;
};

// The state is allocated once and never freed, so it can still be used while static objects are
// being destroyed.
State& S() {
  static State* state = [] {
    auto* s = new State();
    const auto& b = Registry::Instance().Builtin();
    s->intTypes = {b.uint32, b.int32, b.int64, b.character, b.byte, b.int16, b.uint16, b.uint64, b.sbyte};
    s->floatTypes = {b.single, b.doubleType, b.decimal};
    s->typesRank = {b.decimal, b.doubleType, b.single, b.int64, b.uint64, b.int32, b.uint32, b.int16, b.uint16, b.sbyte, b.byte, b.character};
    return s;
  }();
  // This runs outside the initializer above because ResetUsings and AddUsing call S() themselves,
  // and re-entering a static initializer is undefined. The flag is set before the call so that
  // those nested calls return at once instead of recursing.
  if (!state->usingsReady) {
    state->usingsReady = true;
    TypeConversions::ResetUsings();
  }
  return *state;
}

bool In(const std::vector<const Type*>& list, const Type* t) { return std::find(list.begin(), list.end(), t) != list.end(); }

// Position in the conversion ranking, or -1 for types outside it, such as booleans, strings and
// classes.
int RankOf(const Type* t) {
  const auto& rank = S().typesRank;
  auto it = std::find(rank.begin(), rank.end(), t);
  return it == rank.end() ? -1 : static_cast<int>(it - rank.begin());
}

std::string FullName(const Type* t) { return t ? t->FullName() : std::string("null"); }

// The 32- and 64-bit integers that most script arithmetic is made of.
[[gnu::always_inline]] inline bool CommonInteger(const Value& v, int64_t& out) {
  // A boxed value is left to the general path, since the raw reads below apply to numbers held in
  // the value itself. When the result is false, `out` is not touched.
  if (v.GetBox()) return false;
  const Type* t = v.GetType();
  if (t == detail::inlineTypes.int64) {
    out = v.RawInt64();
    return true;
  }
  if (t == detail::inlineTypes.int32) {
    out = v.RawInt32();
    return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const std::vector<std::string>& TypeConversions::DefaultUsings() { return S().defaultUsings; }

void TypeConversions::ResetUsings() {
  State& s = S();
  s.usingClasses.clear();
  for (const std::string& u : s.defaultUsings) AddUsing(u);
}

void TypeConversions::AddUsing(const std::string& path) {
  State& s = S();
  // "System.*" is stored as "System."; the dot stays because ResolveType simply joins prefix and
  // name. A namespace that is already present keeps its place in the search order.
  if (!path.empty() && path.back() == '*') {
    std::string ns = path.substr(0, path.size() - 1);
    if (std::find(s.usingNameSpaces.begin(), s.usingNameSpaces.end(), ns) == s.usingNameSpaces.end()) s.usingNameSpaces.push_back(ns);
    return;
  }
  size_t dot = path.rfind('.');
  // The last part of the path becomes the short name, and a later using with the same short name
  // replaces the earlier one.
  s.usingClasses[dot == std::string::npos ? path : path.substr(dot + 1)] = path;
}

std::string TypeConversions::ResolveUsingClass(const std::string& name) {
  const auto& classes = S().usingClasses;
  auto it = classes.find(name);
  return it != classes.end() ? it->second : name;
}

// Looks for a language keyword, then the cache, then the alias or the name as written, and last
// the name under each open namespace. Returns null when nothing matches.
const Type* TypeConversions::ResolveType(const std::string& name) {
  const auto& b = Registry::Instance().Builtin();
  // The map holds pointers to members, not types, so each lookup reads the current entry of the
  // registry's builtin set.
  static const std::unordered_map<std::string, const Type* Registry::Builtins::*> keywords{
      {"string", &Registry::Builtins::string}, {"decimal", &Registry::Builtins::decimal}, {"ushort", &Registry::Builtins::uint16},
      {"byte", &Registry::Builtins::byte},     {"int", &Registry::Builtins::int32},       {"ulong", &Registry::Builtins::uint64},
      {"double", &Registry::Builtins::doubleType}, {"float", &Registry::Builtins::single}, {"char", &Registry::Builtins::character},
      {"object", &Registry::Builtins::object}, {"short", &Registry::Builtins::int16},     {"long", &Registry::Builtins::int64},
      {"bool", &Registry::Builtins::boolean},  {"uint", &Registry::Builtins::uint32},     {"sbyte", &Registry::Builtins::sbyte}};
  auto keyword = keywords.find(name);
  // Keywords are answered before usings and cache, so no using can give "int" or "string" another
  // meaning.
  if (keyword != keywords.end()) return b.*(keyword->second);
  State& s = S();
  auto cached = s.typesCache.find(name);
  if (cached != s.typesCache.end()) return cached->second;
  std::string full = ResolveUsingClass(name);
  Registry& registry = Registry::Instance();
  const Type* found = registry.FindType(full);
  for (size_t i = 0; !found && i < s.usingNameSpaces.size(); ++i) found = registry.FindType(s.usingNameSpaces[i] + full);
  if (found) s.typesCache[name] = found;
  return found;
}

// Builds the array's name and resolves it: rank 1 gives "T[]" and rank 3 gives "T[,,]". A rank
// below 1 is treated as 1.
const Type* TypeConversions::MakeArrayType(const Type* elementType, int rank) {
  if (!elementType) throw ScriptError::NullReference();
  return ResolveType(elementType->FullName() + "[" + std::string(static_cast<size_t>(std::max(rank - 1, 0)), ',') + "]");
}

// Removes all trailing qualifier letters, so "1.5f" becomes "1.5". Do not use it on hexadecimal
// text, where F and D are digits.
std::string TypeConversions::StripTypeQualifiers(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && S().typeQualifiers.find(text[end - 1]) != std::string::npos) --end;
  return text.substr(0, end);
}

// Expands backslash escapes and writes the characters they name as UTF-8. Throws an argument error
// on a trailing backslash, missing hexadecimal digits or a bad control letter.
std::string TypeConversions::StringSubstitutions(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= text.size()) throw ScriptError("Illegal \\ at end of pattern.", ScriptErrorKind::Argument);
    char e = text[i];
    switch (e) {
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'v': out += '\v'; break;
      case 'f': out += '\f'; break;
      case 'r': out += '\r'; break;
      case 'e': out += '\x1b'; break;
      case 'x':
      case 'u': {
        size_t digits = e == 'x' ? 2 : 4;
        uint32_t cp = 0;
        for (size_t k = 0; k < digits; ++k) {
          // The index stays on the last character consumed, because the outer loop advances it
          // once more. That is why each digit is read from i + 1.
          int h = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
          if (h < 0) throw ScriptError("Insufficient hexadecimal digits.", ScriptErrorKind::Argument);
          cp = cp * 16 + static_cast<uint32_t>(h);
          ++i;
        }
        // A surrogate pair written as two escapes is one character.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 6 < text.size() + 0 && text[i + 1] == '\\' && text[i + 2] == 'u') {
          uint32_t low = 0;
          bool ok = true;
          for (size_t k = 0; k < 4; ++k) {
            int h = i + 3 + k < text.size() ? HexDigit(text[i + 3 + k]) : -1;
            if (h < 0) ok = false;
            low = low * 16 + static_cast<uint32_t>(std::max(h, 0));
          }
          if (ok && low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
          }
        }
        // Half of a surrogate pair has no UTF-8 form, so one left alone becomes the replacement
        // character.
        Utf16Text::AppendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp);
        break;
      }
      case 'c': {
        if (++i >= text.size()) throw ScriptError("Missing control character.", ScriptErrorKind::Argument);
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        // The accepted letters lie between '@' and '_', which map to the codes 0 to 31; \cA or \ca
        // gives 1.
        if (letter < '@' || letter > '_') throw ScriptError("Unrecognized control character.", ScriptErrorKind::Argument);
        out += static_cast<char>(letter - '@');
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          uint32_t value = static_cast<uint32_t>(e - '0');
          // Takes at most two more octal digits, three in all: \101 is 1 * 64 + 0 * 8 + 1 = 65,
          // the letter A. The largest form, \777, is 511 and is cut to 255 by the mask below.
          for (int k = 0; k < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++k) value = value * 8 + static_cast<uint32_t>(text[++i] - '0');
          Utf16Text::AppendUtf8(out, value & 0xFF);
        } else {
          out += e;  // any other escaped character stands for itself
        }
    }
  }
  return out;
}

// Turns the source text of a literal into a value. Integers come out as Int64 and numbers with a
// point as Double, whatever suffix they carry: "2f" gives the Int64 2 and "2.5f" the Double 2.5.
// ConvertType later narrows the value to the type the script needs.
Value TypeConversions::ParseLitteral(const std::string& text) {
  if (!text.empty() && text[0] == '"') return Value::String(StringSubstitutions(text.substr(1, text.size() >= 2 ? text.size() - 2 : 0)));
  // Verbatim text: the @ and both quotes are dropped and backslashes stay as they are.
  if (text.size() >= 2 && text[0] == '@' && text[1] == '"') return Value::String(text.substr(2, text.size() >= 3 ? text.size() - 3 : 0));
  if (!text.empty() && text[0] == '\'') {
    char16_t c = 0;
    size_t length = 0;
    if (!StandardConversions::DecodeChar(text, 1, c, length)) throw ScriptError::IndexOutOfRange();
    return Value::Char(c);
  }
  if (text == "true") return Value::Boolean(true);
  if (text == "false") return Value::Boolean(false);
  if (text == "null") return Value();
  // Hexadecimal is handled before the suffixes are stripped, since 0xFF would otherwise lose its
  // digits.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::string digits = text.substr(2);
    if (digits.empty()) throw ScriptError::Format("Could not find any recognizable digits.");
    uint64_t v = 0;
    for (char c : digits) {
      int h = HexDigit(c);
      if (h < 0) throw ScriptError::Format("Could not find any recognizable digits.");
      // If any of the top four bits is already set, multiplying by 16 would push it out. Leading
      // zeros do no harm, because the value is tested and not the number of digits.
      if (v >> 60) throw ScriptError::Overflow("Value was either too large or too small for an Int64.");
      v = v * 16 + static_cast<uint64_t>(h);
    }
    return Value::Int64(static_cast<int64_t>(v));  // 16 digits wrap to negative values, as a 64-bit read does
  }
  std::string stripped = StripTypeQualifiers(text);
  if (text.find('.') != std::string::npos) {
    double d = 0;
    if (!StandardConversions::TryParseDouble(stripped, d)) throw ScriptError::Format("Input string was not in a correct format.");
    return Value::Double(d);
  }
  // The wider integer lets a number just outside the 64-bit range be parsed and then reported as
  // an overflow instead of wrapping.
  Decimal::Int128 v = 0;
  if (!StandardConversions::TryParseInteger(stripped, v)) throw ScriptError::Format("Input string was not in a correct format.");
  if (v > INT64_MAX || v < INT64_MIN) throw ScriptError::Overflow("Value was either too large or too small for an Int64.");
  return Value::Int64(static_cast<int64_t>(v));
}

// Null and values already of the wanted type come back unchanged. The order of the steps is part
// of the result: text accepts everything, convertible types change their value before
// assignability is asked, and user-defined casts come last.
Value TypeConversions::ConvertType(const Value& value, const Type* wanted) {
  const Type* from = value.GetType();
  if (!from || from == wanted) return value;
  if (!wanted) throw ScriptError::NullReference();
  // The common integer changes, with the same answers as the general one below.
  int64_t x = 0;
  if (CommonInteger(value, x)) {
    const BuiltinTypeSet& types = detail::inlineTypes;
    // An Int64 that does not fit falls through to ChangeType, which decides what happens to it.
    if (wanted == types.int32 && x >= INT32_MIN && x <= INT32_MAX) return Value::Int32(static_cast<int32_t>(x));
    if (wanted == types.int64) return Value::Int64(x);
    if (wanted == types.doubleType) return Value::Double(static_cast<double>(x));
  }
  // This comes before the cast lookup, so a type's own conversion operator to string is not used
  // here; its text form is.
  if (wanted == detail::inlineTypes.string) return Value::String(value.ToString());
  if (wanted->IsEnum()) {
    // Strings are convertible in general but are refused here, so a member name cannot be turned
    // into an enumeration value this way.
    if (!StandardConversions::IsConvertible(from) || from == Registry::Instance().Builtin().string)
      throw ScriptError("The value passed in must be an enum base or an underlying type for an enum, such as an Int32.",
                        ScriptErrorKind::Argument);
    return Registry::EnumFromInteger(wanted, StandardConversions::ToInt64(value));
  }
  if (StandardConversions::IsConvertible(from) && StandardConversions::IsConvertible(wanted)) return StandardConversions::ChangeType(value, wanted);
  if (wanted->IsAssignableFrom(from)) return value;
  if (CanConvertCast(from, wanted)) return ConvertCast(value, wanted);
  throw ScriptError("Cannot convert " + from->FullName() + " to " + wanted->FullName());
}

// Finds the method that converts `from` to `to`, or null. Operators declared by the target win
// over those of the source, and on the target the explicit operator is tried before the implicit
// one.
const MethodInfo* TypeConversions::GetCast(const Type* from, const Type* to) {
  if (!from || !to) return nullptr;
  if (const MethodInfo* m = to->GetStaticMethodAccepting("op_Explicit", from, to)) return m;
  if (const MethodInfo* m = to->GetStaticMethodAccepting("op_Implicit", from, to)) return m;
  // Scoring the source's conversion operators asks for casts again; a pair already being
  // looked at has no cast of its own, which ends the search instead of recursing forever.
  static std::vector<std::pair<const Type*, const Type*>> inProgress;
  auto pair = std::make_pair(from, to);
  if (std::find(inProgress.begin(), inProgress.end(), pair) != inProgress.end()) return nullptr;
  inProgress.push_back(pair);
  const MethodInfo* found = nullptr;
  try {
    // ResolveMethod returns a group even when the type has no such operator, so the result needs
    // no null check. Passing `to` tells the group which result type is wanted.
    found = ResolveMethod(from, "op_Implicit")->resolveMethod({from}, nullptr, to);
  } catch (...) {
    // The pair must also leave the list when an exception passes through, or later lookups of the
    // same cast would wrongly find it in progress. Nested lookups have removed their own pairs by
    // then, so the last entry is this one.
    inProgress.pop_back();
    throw;
  }
  inProgress.pop_back();
  return found;
}

bool TypeConversions::CanConvertCast(const Type* from, const Type* to) { return GetCast(from, to) != nullptr; }

// Returns null when there is no cast. Null can also be a real result, so ask CanConvertCast first
// when the difference matters, as ConvertType does.
Value TypeConversions::ConvertCast(const Value& value, const Type* to) {
  const MethodInfo* cast = GetCast(value.GetType(), to);
  if (!cast) return Value();
  return cast->Invoke(Value(), {value});
}

// Cost of passing an argument to a parameter, where 0 is an exact match. Assignable types cost 1,
// conversion to string 10, a user-defined cast 50, and numbers the distance between their ranks:
// Int64 is at 3 and Double at 1, so that costs 2.
int TypeConversions::ConversionScore(const Type* argumentType, const Type* parameterType) {
  if (argumentType == parameterType) return 0;
  if (!parameterType) return IMPOSSIBLE_SCORE;
  // A null argument has no type. It fits classes, arrays and generic definitions exactly, but not
  // value types or interfaces.
  if (!argumentType) return parameterType->IsClass() ? 0 : IMPOSSIBLE_SCORE;
  // Tested before assignability and casts, since anything can become text. The cost of 10 keeps a
  // string overload behind an assignable one.
  if (parameterType == Registry::Instance().Builtin().string) return 10;
  if (parameterType->IsAssignableFrom(argumentType)) return 1;
  int a = RankOf(argumentType), p = RankOf(parameterType);
  if (a >= 0 && p >= 0) return std::abs(a - p);
  if (CanConvertCast(argumentType, parameterType)) return 50;
  return IMPOSSIBLE_SCORE;
}

// Adds up the costs of the arguments. Parameters left to their defaults add nothing, so with one
// Int64 argument F(Int64) and F(Int64, Int64 = 1) both score 0 and the earlier candidate wins.
int TypeConversions::ParamsCompatibilityScore(const std::vector<ParamInfo>& parameters, const std::vector<const Type*>& argumentTypes) {
  if (argumentTypes.size() > parameters.size()) return IMPOSSIBLE_SCORE;
  if (parameters.empty()) return 0;
  int64_t total = 0;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i < argumentTypes.size()) {
      int score = ConversionScore(argumentTypes[i], parameters[i].type);
      if (score == IMPOSSIBLE_SCORE) return IMPOSSIBLE_SCORE;
      total += score;
    } else if (!parameters[i].hasDefault) {
      return IMPOSSIBLE_SCORE;
    }
  }
  // The cap keeps a large but possible total from being read as IMPOSSIBLE_SCORE; the 64-bit sum
  // keeps the additions from overflowing first.
  return static_cast<int>(std::min<int64_t>(total, IMPOSSIBLE_SCORE - 1));
}

// Collects the overloads of one name and keeps the group for the next call. It never returns null:
// an unknown name gives an empty group. Methods added to the type after its first lookup do not
// appear in the cached group.
std::shared_ptr<MethodDesc> TypeConversions::ResolveMethod(const Type* type, const std::string& name) {
  if (!type) throw ScriptError::NullReference();
  State& s = S();
  std::string key = type->FullName() + "." + name;
  auto it = s.methodCache.find(key);
  if (it != s.methodCache.end()) return it->second;
  auto group = std::make_shared<MethodDesc>(type, name);
  for (const MethodInfo* m : type->GetMethods())
    if (m->name == name) group->overloads.push_back(m);
  s.methodCache[key] = group;
  return group;
}

// Throws when the symbol has no method name at all. A known symbol that the type does not
// implement gives an empty group instead.
std::shared_ptr<MethodDesc> TypeConversions::ResolveOperator(const std::string& symbol, const Type* type) {
  const auto& names = S().operatorNames;
  auto it = names.find(symbol);
  if (it == names.end()) throw ScriptError::KeyNotFound(symbol);
  return ResolveMethod(type, it->second);
}

namespace {

// The candidate whose parameters fit the arguments best (lowest score below the bound);
// the first one that fits exactly wins at once.
template <class Candidates, class Params>
auto BestByScore(const Candidates& candidates, const std::vector<const Type*>& argumentTypes, Params paramsOf)
    -> std::remove_cvref_t<decltype(*std::begin(candidates))> {
  int bound = TypeConversions::SCORE_BOUND;
  std::remove_cvref_t<decltype(*std::begin(candidates))> best = nullptr;
  for (auto candidate : candidates) {
    const auto* params = paramsOf(candidate);
    if (!params) continue;
    int score = TypeConversions::ParamsCompatibilityScore(*params, argumentTypes);
    // The comparison is strict, so of equal scores the earlier candidate stays. An Int64 argument
    // scores 2 against both Double and Int32, and the order of the candidates then decides. Null
    // is returned when no score is below the bound.
    if (score < bound) {
      best = candidate;
      if (score == 0) return best;
      bound = score;
    }
  }
  return best;
}

}  // namespace

const PropertyInfo* TypeConversions::ResolveIndexer(const Type* type, const std::vector<const Type*>& argumentTypes) {
  if (!type) throw ScriptError::NullReference();
  return BestByScore(type->GetProperties(), argumentTypes, [](const PropertyInfo* p) {
    // Null marks an ordinary property, which the search skips. Without this its empty parameter
    // list would score 0 for an empty argument list.
    return p->indexParameters.empty() ? nullptr : &p->indexParameters;
  });
}

const ConstructorInfo* TypeConversions::ResolveConstructor(const Type* type, const std::vector<const Type*>& argumentTypes) {
  if (!type) throw ScriptError::NullReference();
  return BestByScore(type->GetConstructors(), argumentTypes,
                     [](const ConstructorInfo* c) { return &c->parameters; });
}

namespace {

[[noreturn]] void InvalidOperation(const char* op, const Type* a, const Type* b) {
  throw ScriptError(std::string("Invalid ") + op + " operation between " + FullName(a) + " and " + FullName(b));
}

// The symbols of the operators, for messages.
constexpr const char* SYMBOLS[] = {"+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "==", "!=", "<", ">", "<=", ">=", ""};
const char* Symbol(TypeConversions::Operator op) { return SYMBOLS[static_cast<int>(op)]; }

using Op = TypeConversions::Operator;

// Results of arithmetic are Double even when both operands were Single. Dividing by zero gives an
// infinity or NaN, and comparisons with NaN are false except for "!=". Bitwise operators and
// shifts are refused.
Value FloatOperation(double x, double y, Op op, const char* symbol, const Type* ta, const Type* tb) {
  switch (op) {
    case Op::Add: return Value::Double(x + y);
    case Op::Subtract: return Value::Double(x - y);
    case Op::Multiply: return Value::Double(x * y);
    case Op::Divide: return Value::Double(x / y);
    case Op::Modulus: return Value::Double(std::fmod(x, y));
    case Op::Less: return Value::Boolean(x < y);
    case Op::Greater: return Value::Boolean(x > y);
    case Op::LessEqual: return Value::Boolean(x <= y);
    case Op::GreaterEqual: return Value::Boolean(x >= y);
    case Op::Equal: return Value::Boolean(x == y);
    case Op::NotEqual: return Value::Boolean(x != y);
    default: InvalidOperation(symbol, ta, tb);
  }
}

// Two's-complement arithmetic on 64 bits, with the language's answers where C++ has none.
[[gnu::always_inline]] inline Value IntegerOperation(int64_t x, int64_t y, Op op, const char* symbol, const Type* ta, const Type* tb) {
  // Signed overflow is undefined in C++, so sums, differences and products are formed unsigned and
  // wrap: the largest Int64 plus 1 gives the smallest.
  auto ux = static_cast<uint64_t>(x), uy = static_cast<uint64_t>(y);
  switch (op) {
    case Op::Add: return Value::Int64(static_cast<int64_t>(ux + uy));
    case Op::Subtract: return Value::Int64(static_cast<int64_t>(ux - uy));
    case Op::Multiply: return Value::Int64(static_cast<int64_t>(ux * uy));
    case Op::Divide:
      // Division by zero gives 0 and the remainder gives the left operand, so 7 / 0 is 0 and 7 % 0
      // is 7. The rule x = (x / y) * y + x % y still holds.
      if (y == 0) return Value::Int64(0);
      // The smallest Int64 divided by -1 does not fit in 64 bits and can stop the program, so -1
      // never reaches the C++ division or remainder.
      if (y == -1) return Value::Int64(static_cast<int64_t>(0 - ux));  // the minimum stays itself
      return Value::Int64(x / y);
    case Op::Modulus:
      if (y == 0) return Value::Int64(x);
      if (y == -1) return Value::Int64(0);
      return Value::Int64(x % y);
    case Op::And: return Value::Int64(x & y);
    case Op::Or: return Value::Int64(x | y);
    case Op::Xor: return Value::Int64(x ^ y);
    // Only the low six bits of the count are used, since C++ leaves shifts by 64 or more
    // undefined: 1 << 65 gives 2.
    case Op::LeftShift: return Value::Int64(static_cast<int64_t>(ux << (uy & 63)));
    case Op::RightShift: return Value::Int64(x >> (uy & 63));
    case Op::Less: return Value::Boolean(x < y);
    case Op::Greater: return Value::Boolean(x > y);
    case Op::LessEqual: return Value::Boolean(x <= y);
    case Op::GreaterEqual: return Value::Boolean(x >= y);
    case Op::Equal: return Value::Boolean(x == y);
    case Op::NotEqual: return Value::Boolean(x != y);
    default: InvalidOperation(symbol, ta, tb);
  }
}

// How a value held in place takes part in arithmetic, read without conversion rules.
enum class ScalarClass { Integer, Float, Other };

// Expects a scalar that is not null. For integers and enumerations both outputs are filled, so a
// mixed operation such as 2 + 0.5 can use the doubles at once; for floats only `d` is set, and for
// Other neither.
inline ScalarClass Classify(const Value& v, int64_t& i, double& d) {
  const Type* t = v.GetType();
  if (t->IsEnum()) {
    i = v.RawInt64();
    d = static_cast<double>(i);
    return ScalarClass::Integer;
  }
  switch (t->Primitive()) {
    case PrimitiveKind::SByte: i = *v.Ptr<int8_t>(); break;
    case PrimitiveKind::Byte: i = *v.Ptr<uint8_t>(); break;
    case PrimitiveKind::Int16: i = *v.Ptr<int16_t>(); break;
    case PrimitiveKind::UInt16: i = *v.Ptr<uint16_t>(); break;
    case PrimitiveKind::Int32: i = v.RawInt32(); break;
    case PrimitiveKind::UInt32: i = *v.Ptr<uint32_t>(); break;
    case PrimitiveKind::Int64: i = v.RawInt64(); break;
    case PrimitiveKind::Single: d = v.RawSingle(); return ScalarClass::Float;
    case PrimitiveKind::Double: d = v.RawDouble(); return ScalarClass::Float;
    // Characters, booleans and large unsigned values take the general road, for its errors.
    default: return ScalarClass::Other;
  }
  d = static_cast<double>(i);
  return ScalarClass::Integer;
}

}  // namespace

// An unknown symbol gives Operator::Unknown and no error here; Operation reports it later with the
// original text.
TypeConversions::Operator TypeConversions::ParseOperator(const std::string& symbol) {
  static const std::unordered_map<std::string, Operator> operators{
      {"+", Operator::Add},         {"-", Operator::Subtract},  {"*", Operator::Multiply},   {"/", Operator::Divide},
      {"%", Operator::Modulus},     {"&", Operator::And},       {"|", Operator::Or},         {"^", Operator::Xor},
      {"<<", Operator::LeftShift},  {">>", Operator::RightShift}, {"==", Operator::Equal},  {"!=", Operator::NotEqual},
      {"<", Operator::Less},        {">", Operator::Greater},   {"<=", Operator::LessEqual}, {">=", Operator::GreaterEqual}};
  auto it = operators.find(symbol);
  return it == operators.end() ? Operator::Unknown : it->second;
}

const std::string& TypeConversions::OperatorSymbol(Operator op) {
  static const std::string symbols[] = {"+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "==", "!=", "<", ">", "<=", ">=", ""};
  return symbols[static_cast<int>(op)];
}

Value TypeConversions::Operation(const Value& a, const Value& b, const std::string& op) {
  return Operation(a, b, ParseOperator(op), op);
}

// The shortest path: two inline Int32 or Int64 values are computed without the wider checks. It
// must give the same answers as the general overload it falls back to.
Value TypeConversions::Operation(const Value& a, const Value& b, Operator op) {
  int64_t x = 0, y = 0;
  if (op != Operator::Unknown && CommonInteger(a, x) && CommonInteger(b, y))
    return IntegerOperation(x, y, op, Symbol(op), a.GetType(), b.GetType());
  return Operation(a, b, op, OperatorSymbol(op));
}

// Each step assumes that the earlier ones have dealt with their operands, so the order matters.
// Null is settled before text, for instance, which makes adding null to a string an error.
Value TypeConversions::Operation(const Value& a, const Value& b, Operator op, const std::string& symbol) {
  if (a.IsScalar() && b.IsScalar() && op != Operator::Unknown) {
    int64_t x = 0, y = 0;
    double dx = 0, dy = 0;
    const ScalarClass ca = Classify(a, x, dx), cb = Classify(b, y, dy);
    const Type* ta = a.GetType();
    const Type* tb = b.GetType();
    if (ca != ScalarClass::Other && cb != ScalarClass::Other) {
      // One floating-point operand is enough to make the whole operation floating-point. Integers
      // beyond 2^53 may be rounded on the way.
      if (ca == ScalarClass::Float || cb == ScalarClass::Float) return FloatOperation(dx, dy, op, symbol.c_str(), ta, tb);
      // Two integers, or two values of one enumeration; an enumeration against a number is not arithmetic.
      if (ta->IsEnum() == tb->IsEnum() && (!ta->IsEnum() || ta == tb)) return IntegerOperation(x, y, op, symbol.c_str(), ta, tb);
    }
  }
  if (a.IsNull() || b.IsNull()) {
    if (op == Operator::Equal) return Value::Boolean(a.IsNull() && b.IsNull());
    if (op == Operator::NotEqual) return Value::Boolean(!(a.IsNull() && b.IsNull()));
    throw ScriptError("Unhandled null operation");
  }
  const Type* ta = a.GetType();
  const Type* tb = b.GetType();
  // One string is enough: the other side is turned into text, so "5" == 5 is true and 1 + "a" is
  // "1a". Ordering comparisons on text are refused.
  if (a.IsString() || b.IsString()) {
    if (op == Operator::Add) return Value::String(a.ToString() + b.ToString());
    if (op == Operator::Equal) return Value::Boolean(a.ToString() == b.ToString());
    if (op == Operator::NotEqual) return Value::Boolean(a.ToString() != b.ToString());
    throw ScriptError("Unhandled string operator");
  }
  State& s = S();
  if (ta->IsPrimitive() || a.IsEnum()) {
    // The right operand is tested too, so a number on the left with a Decimal on the right is
    // computed as Double.
    if (In(s.floatTypes, ta) || In(s.floatTypes, tb))
      return FloatOperation(StandardConversions::ToDouble(a), StandardConversions::ToDouble(b), op, symbol.c_str(), ta, tb);
    // Characters and UInt64 values arrive here, because Classify passes them on. The result is an
    // Int64.
    if ((In(s.intTypes, ta) && In(s.intTypes, tb)) || (ta->IsEnum() && ta == tb))
      return IntegerOperation(StandardConversions::ToInt64(a), StandardConversions::ToInt64(b), op, symbol.c_str(), ta, tb);
    // What remains includes booleans and an enumeration against an integer. These can only be
    // compared for equality, and operands of different types are unequal, so an enumeration value
    // never equals its plain number here.
    if (op == Operator::Equal) return Value::Boolean(ta == tb && ObjectEquals(a, b));
    if (op == Operator::NotEqual) return Value::Boolean(!(ta == tb && ObjectEquals(a, b)));
    InvalidOperation(symbol.c_str(), ta, tb);
  }
  // Only the left operand's type is searched for an operator method.
  const MethodInfo* method = ResolveOperator(symbol, ta)->resolveMethod({ta, tb}, nullptr, nullptr);
  if (method && method->parameters.size() == 2) {
    // The chosen overload may only accept the operands through a conversion, so both are brought
    // to the exact parameter types before the call.
    return method->Invoke(Value(), {ConvertType(a, method->parameters[0].type), ConvertType(b, method->parameters[1].type)});
  }
  if (op == Operator::Equal) return Value::Boolean(InstancesAreEqual(a, b));
  if (op == Operator::NotEqual) return Value::Boolean(!InstancesAreEqual(a, b));
  throw ScriptError("Invalid operator " + symbol + " between " + FullName(ta) + " and " + FullName(tb));
}

// Structures are equal when all their fields are; other objects only when they are the same
// object. Values of different types are never equal.
bool TypeConversions::InstancesAreEqual(const Value& a, const Value& b) {
  const Type* t = a.GetType();
  if (t != b.GetType()) return false;
  if (!isStruct(t)) return a.SameObject(b);
  auto fields = t->GetInstanceFields();
  // A structure without registered fields would otherwise count as equal to every other one of its
  // type, so the registered comparison is used, or identity when there is none.
  if (fields.empty()) {
    if (t->GetOps().equals) return t->GetOps().equals(a.Data(), b.Data());
    return a.SameObject(b);
  }
  for (const FieldInfo* f : fields)
    if (!StandardConversions::ToBoolean(Operation(f->GetValue(a), f->GetValue(b), "=="))) return false;
  return true;
}

// Copies the contents of `value` into `destination` when both have the same type, otherwise into a
// new default instance. Callers must use the returned value, since it need not be the destination
// they passed.
Value TypeConversions::ShallowCopyValues(const Value& value, const Value& destination) {
  const Type* t = value.GetType();
  if (!t) throw ScriptError::NullReference();
  Value target = destination;
  if (target.IsNull() || target.GetType() != t) target = t->CreateDefault();
  if (!t->GetOps().copy) throw ScriptError("Cannot copy a value of type " + t->FullName());
  // Copying an object onto itself is skipped.
  if (target.Data() != value.Data()) t->GetOps().copy(target.Data(), value.Data());
  return target;
}

// Value types without primitives and enumerations, which leaves the kind Struct. Null gives false.
bool TypeConversions::isStruct(const Type* type) { return type && type->IsValueType() && !type->IsPrimitive() && !type->IsEnum(); }

const Type* TypeConversions::GetType(const Value& value) { return value.GetType(); }

// A null value contributes a null type, which ConversionScore understands as a null argument.
std::vector<const Type*> TypeConversions::GetTypes(const std::vector<Value>& values) {
  std::vector<const Type*> types;
  types.reserve(values.size());
  for (const Value& v : values) types.push_back(v.GetType());
  return types;
}

Value TypeConversions::MethodGroupValue(std::shared_ptr<MethodDesc> group) {
  // The pointer is read before the group is moved. Arguments are evaluated in no fixed order, so
  // calling get() in the same call could find the group already emptied.
  MethodDesc* raw = group.get();
  return ToReference(raw, std::move(group));
}

// Returns null for anything that is not a method group, so it also serves as the test for one.
std::shared_ptr<MethodDesc> TypeConversions::AsMethodGroup(const Value& value) {
  if (value.IsNull() || value.GetType() != TypeOf<MethodDesc>()) return nullptr;
  return FromValue<std::shared_ptr<MethodDesc>>(value);
}

}  // namespace ZibScript
