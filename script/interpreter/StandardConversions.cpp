#include "script/interpreter/StandardConversions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/Utf16Text.h"

namespace ZibScript {

namespace {

using Int128 = Decimal::Int128;

// A convertible value reduced to one of a few shapes; texts and decimals are read in place.
struct Source {
  // The shape tells which one of the fields below holds the value; the others keep their defaults.
  enum class Shape { Bool, Char, Signed, Unsigned, Single, Double, Decimal, String } shape;
  bool b = false;
  char16_t c = 0;
  // Holds enumeration values and every integer kind except UInt64, since even the largest UInt32
  // fits in 64 signed bits.
  int64_t i = 0;
  uint64_t u = 0;
  // Shared by Single and Double, as widening a float to double is exact.
  double d = 0;
  // This pointer and the next are borrowed from the value that was read, so a Source must not
  // outlive it.
  const Decimal* m = nullptr;
  const std::string* s = nullptr;
};

// Supplies the type names for error messages; a kind of None falls out of the switch and reads as
// "Object".
const char* KindName(PrimitiveKind k) {
  switch (k) {
    case PrimitiveKind::Boolean: return "Boolean";
    case PrimitiveKind::Char: return "Char";
    case PrimitiveKind::SByte: return "SByte";
    case PrimitiveKind::Byte: return "Byte";
    case PrimitiveKind::Int16: return "Int16";
    case PrimitiveKind::UInt16: return "UInt16";
    case PrimitiveKind::Int32: return "Int32";
    case PrimitiveKind::UInt32: return "UInt32";
    case PrimitiveKind::Int64: return "Int64";
    case PrimitiveKind::UInt64: return "UInt64";
    case PrimitiveKind::Single: return "Single";
    case PrimitiveKind::Double: return "Double";
    case PrimitiveKind::Decimal: return "Decimal";
    case PrimitiveKind::String: return "String";
    case PrimitiveKind::None: break;
  }
  return "Object";
}

// The value must not be null, because its type is used at once; callers test IsNull first. A type
// that is neither primitive nor an enumeration raises an invalid cast.
Source Read(const Value& v) {
  Source s{};
  const Type* t = v.GetType();
  // Enumerations are tested before the primitive kind and continue as plain signed integers.
  if (t->IsEnum()) {
    s.shape = Source::Shape::Signed;
    s.i = v.EnumValue();
    return s;
  }
  switch (t->Primitive()) {
    case PrimitiveKind::Boolean: s.shape = Source::Shape::Bool; s.b = *v.Ptr<bool>(); break;
    case PrimitiveKind::Char: s.shape = Source::Shape::Char; s.c = *v.Ptr<char16_t>(); break;
    case PrimitiveKind::SByte: s.shape = Source::Shape::Signed; s.i = *v.Ptr<int8_t>(); break;
    case PrimitiveKind::Byte: s.shape = Source::Shape::Signed; s.i = *v.Ptr<uint8_t>(); break;
    case PrimitiveKind::Int16: s.shape = Source::Shape::Signed; s.i = *v.Ptr<int16_t>(); break;
    case PrimitiveKind::UInt16: s.shape = Source::Shape::Signed; s.i = *v.Ptr<uint16_t>(); break;
    case PrimitiveKind::Int32: s.shape = Source::Shape::Signed; s.i = *v.Ptr<int32_t>(); break;
    case PrimitiveKind::UInt32: s.shape = Source::Shape::Signed; s.i = *v.Ptr<uint32_t>(); break;
    case PrimitiveKind::Int64: s.shape = Source::Shape::Signed; s.i = *v.Ptr<int64_t>(); break;
    // UInt64 needs its own shape because its upper half does not fit in int64_t.
    case PrimitiveKind::UInt64: s.shape = Source::Shape::Unsigned; s.u = *v.Ptr<uint64_t>(); break;
    case PrimitiveKind::Single: s.shape = Source::Shape::Single; s.d = *v.Ptr<float>(); break;
    case PrimitiveKind::Double: s.shape = Source::Shape::Double; s.d = *v.Ptr<double>(); break;
    case PrimitiveKind::Decimal: s.shape = Source::Shape::Decimal; s.m = v.Ptr<Decimal>(); break;
    case PrimitiveKind::String: s.shape = Source::Shape::String; s.s = &v.AsString(); break;
    case PrimitiveKind::None:
      throw ScriptError::InvalidCast("Object must implement IConvertible.");
  }
  return s;
}

// Names the source in invalid cast messages. InvalidCast is reached only for booleans, characters,
// floating values and decimals, so the default name does not appear in them.
const char* ShapeName(const Source& s) {
  switch (s.shape) {
    case Source::Shape::Bool: return "Boolean";
    case Source::Shape::Char: return "Char";
    case Source::Shape::Single: return "Single";
    case Source::Shape::Double: return "Double";
    case Source::Shape::Decimal: return "Decimal";
    default: return "Int64";
  }
}

// Being noreturn, it lets switch cases end in a call to it without falling into the next case.
[[noreturn]] void InvalidCast(const Source& s, PrimitiveKind target) {
  throw ScriptError::InvalidCast(std::string("Invalid cast from '") + ShapeName(s) + "' to '" + KindName(target) + "'.");
}

[[noreturn]] void OverflowFor(PrimitiveKind target) {
  throw ScriptError::Overflow(std::string("Value was either too large or too small for ") + KindName(target) + ".");
}

// A text of blanks only becomes empty. The casts to unsigned char are needed because std::isspace
// is undefined for negative char values, which UTF-8 bytes can be.
std::string TrimBlank(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

// A whole number from any numeric source, rounded half to even.
Int128 ToWhole(const Source& s, PrimitiveKind target) {
  // The target only names the type in an overflow message; fitting the result to that type is left
  // to Ranged.
  switch (s.shape) {
    case Source::Shape::Bool: return s.b ? 1 : 0;
    case Source::Shape::Char: return s.c;
    case Source::Shape::Signed: return s.i;
    case Source::Shape::Unsigned: return static_cast<Int128>(s.u);
    case Source::Shape::Single:
    case Source::Shape::Double: {
      // NaN, infinities and huge values must stop here, since casting them to an integer could be
      // undefined. The limit lies just above 2^64 (about 1.845e19), so every value that fits a
      // 64-bit target still gets through to the exact check in Ranged.
      if (!std::isfinite(s.d) || std::fabs(s.d) >= 1.9e19) OverflowFor(target);
      // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
      // gives 4.
      return static_cast<Int128>(std::nearbyint(s.d));
    }
    case Source::Shape::Decimal:
      // Decimals above INT64_MAX take the unsigned route, as ToInt64 could not hold a value such
      // as 9223372036854775808.
      if (Decimal::FromInt64(INT64_MAX) < *s.m) return static_cast<Int128>(s.m->ToUInt64());
      return s.m->ToInt64();
    case Source::Shape::String: {
      Int128 r = 0;
      if (!StandardConversions::TryParseInteger(*s.s, r)) throw ScriptError::Format("Input string was not in a correct format.");
      return r;
    }
  }
  return 0;
}

// Gives the double behind both Single and Double targets. A character has no conversion to a real
// number and raises an invalid cast, although ToWhole accepts one as its code.
double ToReal(const Source& s, PrimitiveKind target) {
  switch (s.shape) {
    case Source::Shape::Bool: return s.b ? 1 : 0;
    case Source::Shape::Char: InvalidCast(s, target);
    case Source::Shape::Signed: return static_cast<double>(s.i);
    case Source::Shape::Unsigned: return static_cast<double>(s.u);
    case Source::Shape::Single:
    case Source::Shape::Double: return s.d;
    case Source::Shape::Decimal: return s.m->ToDouble();
    case Source::Shape::String: {
      double d = 0;
      if (!StandardConversions::TryParseDouble(*s.s, d)) throw ScriptError::Format("Input string was not in a correct format.");
      return d;
    }
  }
  return 0;
}

// Compares in 128 bits, where the limits of both int64_t and uint64_t are exact, and narrows only
// afterwards. For a Byte target 255 passes, while 300 and -1 raise an overflow.
template <class T>
T Ranged(Int128 v, PrimitiveKind target) {
  if (v < static_cast<Int128>(std::numeric_limits<T>::min()) || v > static_cast<Int128>(std::numeric_limits<T>::max())) OverflowFor(target);
  return static_cast<T>(v);
}

}  // namespace

// Accepts the same types that Read can handle; a null type is not convertible.
bool StandardConversions::IsConvertible(const Type* type) {
  return type && (type->Primitive() != PrimitiveKind::None || type->IsEnum());
}

// Blanks around the text are ignored, but an empty text, a lone sign or any other character fails.
// On failure the result is left untouched.
bool StandardConversions::TryParseInteger(const std::string& text, Int128& result) {
  std::string t = TrimBlank(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i >= t.size()) return false;
  // Once v reaches 2^70 it stops growing, so the 128-bit value cannot overflow however long the
  // text is. It is then already outside every 64-bit range, and the loop goes on only to check the
  // remaining characters.
  const Int128 cap = static_cast<Int128>(1) << 70;
  Int128 v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    if (v < cap) v = v * 10 + (t[i] - '0');
  }
  result = negative ? -v : v;
  return true;
}

// Strips the sign, tries the named values, then copies the number into a form std::from_chars
// accepts. The result is written only on success.
bool StandardConversions::TryParseDouble(const std::string& text, double& result) {
  std::string t = TrimBlank(text);
  bool negative = false;
  std::string body = t;
  // The sign is taken off by hand because std::from_chars rejects a leading plus.
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body = body.substr(1);
  }
  std::string lower;
  for (char c : body) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The second text is the UTF-8 encoding of the infinity sign.
  if (lower == "infinity" || lower == "\xe2\x88\x9e") {
    result = negative ? -INFINITY : INFINITY;
    return true;
  }
  if (lower == "nan") {
    result = NAN;
    return true;
  }
  // Group separators are allowed in the integer part.
  std::string clean;
  // These flags enforce the order digits, point, exponent. Digits counts only those before the
  // exponent, so ".e5" is refused while "1,234.5e2" is copied as "1234.5e2".
  bool seenPoint = false, seenExponent = false, digits = false;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      if (!seenExponent) digits = true;
    } else if (c == ',' && !seenPoint && !seenExponent && digits) {
      continue;
    } else if (c == '.' && !seenPoint && !seenExponent) {
      seenPoint = true;
      clean += c;
    } else if ((c == 'e' || c == 'E') && !seenExponent && digits) {
      seenExponent = true;
      clean += c;
      // A sign is accepted only directly after the exponent letter, and the index moves past it
      // here so that the loop does not refuse it.
      if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) clean += body[++i];
    } else {
      return false;
    }
  }
  // Refuses texts without a digit and exponents left open, such as "1e" or "1e+".
  if (!digits || (!clean.empty() && (clean.back() == 'e' || clean.back() == 'E' || clean.back() == '+' || clean.back() == '-'))) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (end != clean.data() + clean.size()) return false;
  // On a range error from_chars leaves v unchanged, so the exponent's sign decides: "1e999"
  // becomes infinity and "1e-999" becomes zero.
  if (ec == std::errc::result_out_of_range) v = std::isinf(v) ? v : (clean.find("e-") != std::string::npos || clean.find("E-") != std::string::npos ? 0.0 : INFINITY);
  result = negative ? -v : v;
  return true;
}

std::string StandardConversions::DoubleToString(double value) { return engine::ToString(value); }

// Returns false at the end of the text, for a bad lead byte, and for a truncated or broken
// sequence. Rely on out and length only after success: length is the number of UTF-8 bytes, and
// may already have been changed when the call fails. U+1F600 gives the unit 0xD83D with length 4.
bool StandardConversions::DecodeChar(const std::string& text, size_t pos, char16_t& out, size_t& length) {
  if (pos >= text.size()) return false;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = byte(pos);
  uint32_t cp = 0;
  if (b0 < 0x80) {
    cp = b0;
    length = 1;
  } else {
    // The lead byte determines the length; a continuation byte in that place (0x80 to 0xBF) yields
    // 0 and is refused.
    length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (length == 0 || pos + length > text.size()) return false;
    // The shift keeps just the payload bits of the lead byte. For E2 82 AC the mask is 0x0F,
    // leaving 2, and two rounds of six more bits make 0x20AC.
    cp = b0 & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      if ((byte(pos + i) & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
  }
  // Beyond the 16-bit range a character is the first unit of its surrogate pair.
  out = cp > 0xFFFF ? static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)) : static_cast<char16_t>(cp);
  return true;
}

std::string StandardConversions::CharToString(char16_t c) {
  std::string out;
  // A lone surrogate has no text of its own.
  Utf16Text::AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
  return out;
}

Value StandardConversions::ChangeType(const Value& value, const Type* target) {
  if (!target) throw ScriptError::NullReference();
  // Null stays null for reference targets and is an error for value types.
  if (value.IsNull()) {
    if (target->IsValueType()) throw ScriptError::InvalidCast("Null object cannot be converted to a value type.");
    return Value();
  }
  // This comes before Read, so a value of a non-convertible type still passes when it already has
  // the target type.
  if (value.GetType() == target) return value;
  PrimitiveKind k = target->Primitive();
  Source s = Read(value);
  // Any number in the Int64 range is accepted, whether or not a member has it. Texts are read as
  // digits, so "2" works while a member's name raises a format error.
  if (target->IsEnum()) return Value::Enum(target, static_cast<int64_t>(Ranged<int64_t>(ToWhole(s, PrimitiveKind::Int64), PrimitiveKind::Int64)));
  switch (k) {
    case PrimitiveKind::String: return Value::String(value.ToString());
    case PrimitiveKind::Boolean:
      switch (s.shape) {
        case Source::Shape::Char: InvalidCast(s, k);
        // Only the two words are accepted, in any case and with blanks around them; a text such as
        // "1" raises a format error.
        case Source::Shape::String: {
          std::string t = TrimBlank(*s.s), lower;
          for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          if (lower == "true") return Value::Boolean(true);
          if (lower == "false") return Value::Boolean(false);
          throw ScriptError::Format("String '" + *s.s + "' was not recognized as a valid Boolean.");
        }
        case Source::Shape::Single:
        // NaN compares unequal to zero and therefore becomes true.
        case Source::Shape::Double: return Value::Boolean(s.d != 0);
        case Source::Shape::Decimal: return Value::Boolean(!s.m->IsZero());
        case Source::Shape::Bool: return Value::Boolean(s.b);
        default: return Value::Boolean(ToWhole(s, k) != 0);
      }
    case PrimitiveKind::Char:
      switch (s.shape) {
        // The text is not trimmed, so " a" fails, as does an empty text.
        case Source::Shape::String:
        {
          char16_t c = 0;
          size_t length = 0;
          // A character beyond 16 bits is two units, so no single character.
          if (!StandardConversions::DecodeChar(*s.s, 0, c, length) || length != s.s->size() || length == 4)
            throw ScriptError::Format("String must be exactly one character long.");
          return Value::Char(c);
        }
        case Source::Shape::Bool:
        case Source::Shape::Single:
        case Source::Shape::Double:
        case Source::Shape::Decimal: InvalidCast(s, k);
        // Integers are taken as UTF-16 codes: 65 gives 'A', while -1 and 70000 raise an overflow.
        default: return Value::Char(Ranged<char16_t>(ToWhole(s, k), k));
      }
    case PrimitiveKind::SByte:
    case PrimitiveKind::Byte:
    case PrimitiveKind::Int16:
    case PrimitiveKind::UInt16:
    case PrimitiveKind::Int32:
    case PrimitiveKind::UInt32:
    case PrimitiveKind::Int64:
    case PrimitiveKind::UInt64: {
      // One wide value serves all eight targets, each of which applies its own limits below.
      Int128 w = ToWhole(s, k);
      switch (k) {
        case PrimitiveKind::SByte: return Value::SByte(Ranged<int8_t>(w, k));
        case PrimitiveKind::Byte: return Value::Byte(Ranged<uint8_t>(w, k));
        case PrimitiveKind::Int16: return Value::Int16(Ranged<int16_t>(w, k));
        case PrimitiveKind::UInt16: return Value::UInt16(Ranged<uint16_t>(w, k));
        case PrimitiveKind::Int32: return Value::Int32(Ranged<int32_t>(w, k));
        case PrimitiveKind::UInt32: return Value::UInt32(Ranged<uint32_t>(w, k));
        case PrimitiveKind::Int64: return Value::Int64(Ranged<int64_t>(w, k));
        default: return Value::UInt64(Ranged<uint64_t>(w, k));
      }
    }
    case PrimitiveKind::Single: return Value::Single(static_cast<float>(ToReal(s, k)));
    case PrimitiveKind::Double: return Value::Double(ToReal(s, k));
    case PrimitiveKind::Decimal:
      switch (s.shape) {
        case Source::Shape::Char: InvalidCast(s, k);
        case Source::Shape::Decimal: return Value::FromDecimal(*s.m);
        case Source::Shape::Single:
        case Source::Shape::Double: return Value::FromDecimal(Decimal::FromDouble(s.d));
        case Source::Shape::String: {
          Decimal d;
          if (!Decimal::TryParse(*s.s, d)) throw ScriptError::Format("Input string was not in a correct format.");
          return Value::FromDecimal(d);
        }
        // Handled apart because the cast to int64_t below would turn 18446744073709551615 into -1.
        case Source::Shape::Unsigned: return Value::FromDecimal(Decimal::FromUInt64(s.u));
        // Only booleans and signed integers arrive here, so the cast loses nothing.
        default: return Value::FromDecimal(Decimal::FromInt64(static_cast<int64_t>(ToWhole(s, k))));
      }
    case PrimitiveKind::None: break;
  }
  // Reached when the target is neither primitive nor an enumeration and differs from the value's
  // own type.
  throw ScriptError::InvalidCast("Invalid cast from '" + value.GetType()->FullName() + "' to '" + target->FullName() + "'.");
}

bool StandardConversions::ToBoolean(const Value& value) {
  if (value.IsNull()) return false;
  // Reads a boolean in place, without a registry lookup or a new value.
  if (value.IsScalar() && value.GetType()->Primitive() == PrimitiveKind::Boolean) return value.RawBool();
  return *ChangeType(value, Registry::Instance().Builtin().boolean).Ptr<bool>();
}

int32_t StandardConversions::ToInt32(const Value& value) {
  if (value.IsNull()) return 0;
  if (value.IsScalar() && value.GetType()->Primitive() == PrimitiveKind::Int32) return value.RawInt32();
  return *ChangeType(value, Registry::Instance().Builtin().int32).Ptr<int32_t>();
}

int64_t StandardConversions::ToInt64(const Value& value) {
  if (value.IsNull()) return 0;
  // Straight from the value: the same answers as a change of type, without making one.
  Source s = Read(value);
  if (s.shape == Source::Shape::Signed) return s.i;
  // These shapes go through the same rounding and range check as ChangeType; decimals and texts
  // fall through to it.
  if (s.shape == Source::Shape::Bool || s.shape == Source::Shape::Char || s.shape == Source::Shape::Single ||
      s.shape == Source::Shape::Double || s.shape == Source::Shape::Unsigned)
    return Ranged<int64_t>(ToWhole(s, PrimitiveKind::Int64), PrimitiveKind::Int64);
  return *ChangeType(value, Registry::Instance().Builtin().int64).Ptr<int64_t>();
}

double StandardConversions::ToDouble(const Value& value) {
  if (value.IsNull()) return 0;
  Source s = Read(value);
  // Characters raise an invalid cast inside ToReal; only texts take the longer way through
  // ChangeType.
  if (s.shape != Source::Shape::String) return ToReal(s, PrimitiveKind::Double);
  return *ChangeType(value, Registry::Instance().Builtin().doubleType).Ptr<double>();
}

}  // namespace ZibScript
