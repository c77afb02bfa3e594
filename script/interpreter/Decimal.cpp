/*
 * Represents a number as an integer mantissa divided by ten to the power of its scale, so 1.50 is
 * 150 with scale 2. Arithmetic runs on 128-bit integers, which leave room above the 96-bit limit
 * for intermediate results. Addition, remainder and comparison first bring both operands to one
 * scale with Align. The arithmetic results that may leave the permitted range pass through Make,
 * which brings them back or throws.
 */
#include "script/interpreter/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "script/interpreter/ScriptError.h"

namespace ZibScript {

namespace {

using Int128 = Decimal::Int128;

const Int128 MAX_MANTISSA = (static_cast<Int128>(1) << 96) - 1;
// Stays one bit below the signed 128-bit range, so two aligned mantissas under this limit can be
// added without overflow.
const Int128 SAFE_LIMIT = static_cast<Int128>(1) << 126;

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

// Divides by 10, rounding half to even.
Int128 DropDigit(Int128 v) {
  bool negative = v < 0;
  Int128 m = Abs(v);
  Int128 q = m / 10;
  int r = static_cast<int>(m % 10);
  // A lone 5 goes to the even neighbour: 25 becomes 2 and 35 becomes 4. Working on the magnitude
  // makes -25 become -2 in the same way.
  if (r > 5 || (r == 5 && (q % 2) != 0)) ++q;
  return negative ? -q : q;
}

[[noreturn]] void Overflow() { throw ScriptError::Overflow("Value was either too large or too small for a Decimal."); }

}  // namespace

Decimal Decimal::Make(Int128 mantissa, int scale) {
  while (scale > MAX_SCALE) {
    mantissa = DropDigit(mantissa);
    --scale;
  }
  // Fractional digits are given up before the number is declared too large; with scale 0 there are
  // none left to give.
  while (Abs(mantissa) > MAX_MANTISSA && scale > 0) {
    mantissa = DropDigit(mantissa);
    --scale;
  }
  while (scale < 0) {
    // Tested before multiplying, so the mantissa stays in range at every step. A mantissa of 5
    // with scale -2 ends as 500 with scale 0.
    if (Abs(mantissa) > MAX_MANTISSA / 10) Overflow();
    mantissa *= 10;
    ++scale;
  }
  if (Abs(mantissa) > MAX_MANTISSA) Overflow();
  return Decimal(mantissa, scale);
}

Decimal Decimal::FromInt64(int64_t value) { return Decimal(value, 0); }
Decimal Decimal::FromUInt64(uint64_t value) { return Decimal(static_cast<Int128>(value), 0); }

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) Overflow();
  // The bound is 2^96 as a double, one above the largest mantissa.
  if (std::fabs(value) >= 7.9228162514264338e28) Overflow();
  char buffer[64];
  // One digit before the point and 14 after make 15 significant digits. 0.1 prints as
  // 1.00000000000000e-01, parses to scale 15, and the loop below reduces it to 1 with scale 1.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  Decimal d = Parse(buffer);
  // Drop trailing zeros the printing added, as the conversion keeps no more digits than needed.
  while (d._scale > 0 && d._mantissa % 10 == 0) {
    d._mantissa /= 10;
    --d._scale;
  }
  return d;
}

bool Decimal::TryParse(const std::string& text, Decimal& result) {
  size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  Int128 mantissa = 0;
  int scale = 0, digits = 0;
  bool point = false, dropped = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    ++digits;
    // Leaves room for one more digit below SAFE_LIMIT. Later digits are not stored, but those
    // before the point still count towards the magnitude.
    if (mantissa < SAFE_LIMIT / 10) {
      mantissa = mantissa * 10 + (c - '0');
      if (point) ++scale;
    } else {
      if (!point) --scale;  // integer digit beyond precision: counts as a factor of ten
      dropped = true;
    }
  }
  if (digits == 0) return false;
  (void)dropped;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i >= n) return false;
    int exponent = 0;
    for (; i < n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      exponent = exponent * 10 + (text[i] - '0');
      // Stops a long exponent before it can overflow the int.
      if (exponent > 1000) return false;
    }
    // For "1.5e3" the mantissa is 15 and the scale 1 - 3 = -2, which Make turns into 1500 with
    // scale 0.
    scale += expNegative ? exponent : -exponent;
  }
  if (i != n) return false;
  if (negative) mantissa = -mantissa;
  while (scale > MAX_SCALE + 40) {
    mantissa = DropDigit(mantissa);
    --scale;
  }
  try {
    result = Make(mantissa, scale);
  } catch (const ScriptError&) {
    // A number out of range is reported like malformed text, and result keeps its old value, as on
    // the other failures.
    return false;
  }
  return true;
}

Decimal Decimal::Parse(const std::string& text) {
  Decimal d;
  if (!TryParse(text, d)) throw ScriptError::Format("Input string was not in a correct format.");
  return d;
}

// Going through the text lets strtod round once, from the full digits, instead of dividing two
// values already rounded.
double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

int64_t Decimal::ToInt64() const {
  Int128 m = _mantissa;
  for (int s = _scale; s > 0; --s) m = DropDigit(m);
  // Compared in 128 bits, before the cast could change the value.
  if (m > INT64_MAX || m < INT64_MIN) throw ScriptError::Overflow("Value was either too large or too small for an Int64.");
  return static_cast<int64_t>(m);
}

uint64_t Decimal::ToUInt64() const {
  Int128 m = _mantissa;
  for (int s = _scale; s > 0; --s) m = DropDigit(m);
  if (m < 0 || m > static_cast<Int128>(UINT64_MAX)) throw ScriptError::Overflow("Value was either too large or too small for a UInt64.");
  return static_cast<uint64_t>(m);
}

std::string Decimal::ToString() const {
  Int128 m = Abs(_mantissa);
  std::string reversed;
  // Runs at least once so that zero yields a digit. Digits come lowest first and are then padded
  // until one stands before the point: 5 with scale 2 becomes "500" and reads backwards as "0.05".
  do {
    reversed += static_cast<char>('0' + static_cast<int>(m % 10));
    m /= 10;
  } while (m != 0);
  while (static_cast<int>(reversed.size()) <= _scale) reversed += '0';
  std::string text;
  if (_mantissa < 0) text += '-';
  for (size_t i = reversed.size(); i-- > 0;) {
    text += reversed[i];
    if (_scale > 0 && i == static_cast<size_t>(_scale)) text += '.';
  }
  return text;
}

namespace {
// Brings both mantissas to one scale; when scaling up would overflow, the finer one is rounded.
void Align(Int128& a, int& sa, Int128& b, int& sb) {
  // Scaling the coarser number up is exact, so it is preferred. For 1.5 and 0.25, 15 becomes 150
  // with scale 2 and stands beside 25.
  while (sa < sb) {
    if (Abs(a) < SAFE_LIMIT / 10) {
      a *= 10;
      ++sa;
    } else {
      b = DropDigit(b);
      --sb;
    }
  }
  while (sb < sa) {
    if (Abs(b) < SAFE_LIMIT / 10) {
      b *= 10;
      ++sb;
    } else {
      a = DropDigit(a);
      --sa;
    }
  }
}
}  // namespace

Decimal operator+(const Decimal& x, const Decimal& y) {
  Int128 a = x._mantissa, b = y._mantissa;
  int sa = x._scale, sb = y._scale;
  Align(a, sa, b, sb);
  return Decimal::Make(a + b, sa);
}

Decimal operator-(const Decimal& x, const Decimal& y) { return x + (-y); }

Decimal Decimal::operator-() const { return Decimal(-_mantissa, _scale); }

Decimal operator*(const Decimal& x, const Decimal& y) {
  Int128 a = x._mantissa, b = y._mantissa;
  int sa = x._scale, sb = y._scale;
  // Asks by division, since the product itself could overflow; zero is handled first to avoid
  // dividing by it.
  auto fits = [&] { return a == 0 || b == 0 || Abs(a) <= SAFE_LIMIT / Abs(b); };
  while (!fits()) {
    // Takes the digit from the operand with more fractional digits. Without any left on either
    // side, the product is too large.
    if (sa >= sb && sa > 0) {
      a = DropDigit(a);
      --sa;
    } else if (sb > 0) {
      b = DropDigit(b);
      --sb;
    } else {
      Overflow();
    }
  }
  return Decimal::Make(a * b, sa + sb);
}

Decimal operator/(const Decimal& x, const Decimal& y) {
  if (y._mantissa == 0) throw ScriptError("Attempted to divide by zero.");
  bool negative = (x._mantissa < 0) != (y._mantissa < 0);
  Int128 a = Abs(x._mantissa), b = Abs(y._mantissa);
  Int128 q = a / b, r = a % b;
  int scale = x._scale - y._scale;
  // Long division, one digit per turn: 1 / 8 gives 1, 12, 125 and remainder 0 at scale 3. It stops
  // early at the largest scale or when another digit might not fit the mantissa.
  while (r != 0 && scale < Decimal::MAX_SCALE && q < MAX_MANTISSA / 10) {
    r *= 10;
    q = q * 10 + r / b;
    r %= b;
    ++scale;
  }
  if (r != 0) {
    Int128 twice = r * 2;
    // Twice the remainder against the divisor tells whether the rest is above, below or exactly
    // half.
    if (twice > b || (twice == b && q % 2 != 0)) ++q;
  }
  // Strip zeros the long division added beyond what the operands needed.
  while (scale > 0 && q % 10 == 0 && scale > std::max(x._scale - y._scale, 0)) {
    // Stops at the difference of the operands' scales, so 1.50 / 1 stays 1.50.
    q /= 10;
    --scale;
  }
  return Decimal::Make(negative ? -q : q, scale);
}

Decimal operator%(const Decimal& x, const Decimal& y) {
  if (y._mantissa == 0) throw ScriptError("Attempted to divide by zero.");
  Int128 a = x._mantissa, b = y._mantissa;
  int sa = x._scale, sb = y._scale;
  Align(a, sa, b, sb);
  // The remainder takes the sign of the dividend, as in C++: -7 % 3 is -1.
  return Decimal::Make(a % b, sa);
}

int Decimal::Compare(const Decimal& x, const Decimal& y) {
  Int128 a = x._mantissa, b = y._mantissa;
  int sa = x._scale, sb = y._scale;
  // At one scale the mantissas compare directly, so 1.0 and 1.00 both become 100 and are equal.
  Align(a, sa, b, sb);
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace ZibScript
