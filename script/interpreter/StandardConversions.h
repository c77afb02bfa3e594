#pragma once
// The language's standard conversions between booleans, characters, numbers, decimals, texts
// and enumeration values: range-checked, floating values rounded to the nearest integer (half
// to even), texts parsed in the invariant culture.

#include <cstdint>
#include <string>

#include "script/interpreter/Decimal.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class Type;

class StandardConversions {
 public:
  // Booleans, characters, numbers, decimals, texts and enumerations.
  static bool IsConvertible(const Type* type);
  // Change-type between convertible types; fails for pairs without a conversion
  // (a character to a boolean) and for out-of-range values and unreadable texts.
  static Value ChangeType(const Value& value, const Type* target);
  static bool ToBoolean(const Value& value);
  static int32_t ToInt32(const Value& value);
  static int64_t ToInt64(const Value& value);
  static double ToDouble(const Value& value);
  // The invariant culture's reading of a floating-point text (group commas allowed).
  static bool TryParseDouble(const std::string& text, double& result);
  // Optional sign and decimal digits; magnitudes far beyond 64 bits are clamped (and then fail range checks).
  static bool TryParseInteger(const std::string& text, Decimal::Int128& result);
  // The text of a double as the language prints it.
  static std::string DoubleToString(double value);
  static std::string CharToString(char16_t c);
  // The UTF-16 unit of the UTF-8 character at `pos` (the first unit of a pair beyond 16 bits).
  static bool DecodeChar(const std::string& text, size_t pos, char16_t& out, size_t& length);
};

}  // namespace ZibScript
