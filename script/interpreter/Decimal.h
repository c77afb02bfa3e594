#pragma once
// Exact decimal numbers for scripts: a signed 96-bit magnitude scaled by a power of ten from
// 0 to 28, as the script language's decimal type expects. Limits: magnitudes above 2^96-1
// overflow (an error); results that need more than 28 fractional digits are rounded half to
// even; a product whose exact mantissa does not fit 127 bits drops trailing digits first.

#include <cstdint>
#include <string>

namespace ZibScript {

class Decimal {
 public:
  __extension__ typedef __int128 Int128;

  Decimal() = default;
  static Decimal FromInt64(int64_t value);
  static Decimal FromUInt64(uint64_t value);
  // Keeps 15 significant digits, as a conversion from a double does; non-finite values fail.
  static Decimal FromDouble(double value);
  // Optional sign, digits, optional point and digits, optional exponent; surrounding blanks allowed.
  static Decimal Parse(const std::string& text);
  static bool TryParse(const std::string& text, Decimal& result);

  double ToDouble() const;
  // Nearest integer, half to even; fails when out of range.
  int64_t ToInt64() const;
  uint64_t ToUInt64() const;
  // Digits as stored, trailing zeros of the scale kept ("1.50").
  std::string ToString() const;
  bool IsZero() const { return _mantissa == 0; }
  int Scale() const { return _scale; }

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  Decimal operator-() const;
  static int Compare(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }

  // Same digits and same scale: 1.0 and 1.00 are equal numbers but not identical.
  bool Identical(const Decimal& other) const { return _mantissa == other._mantissa && _scale == other._scale; }

  static const int MAX_SCALE = 28;

 private:
  Decimal(Int128 mantissa, int scale) : _mantissa(mantissa), _scale(scale) {}
  static Decimal Make(Int128 mantissa, int scale);  // rounds and range-checks
  Int128 _mantissa = 0;
  int _scale = 0;
};

}  // namespace ZibScript
