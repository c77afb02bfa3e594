/*
 * Turns composite format strings and single values into text. FormatArgs splits the string into
 * literal text and items, and FormatValue renders each item by its default text, a standard letter
 * specifier or a custom digit pattern. Default floating-point text comes from ShortestText; fixed
 * digits come from FixedText, with Group adding thousands separators on top. Malformed strings,
 * bad indexes and specifiers that do not suit the value throw std::invalid_argument.
 */
#include "engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

// Expects a value that is not finite: a finite one would come out as an infinity.
std::string Special(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// Shortest round-trip digits and decimal exponent of v (v finite, non-negative).
void ShortestDigits(double v, bool single, std::string& digits, int& exponent) {
  char buf[64];
  // The cast back to float matters: 0.1f held as a double would otherwise print as
  // 0.10000000149011612 instead of 0.1.
  std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                                  : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  // The exponent belongs to a point after the first digit: 125 is written as "1.25e+02", giving
  // digits "125" and exponent 2.
  exponent = std::atoi(s.c_str() + e + 1);
  digits.clear();
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string ShortestText(double v, bool single) {
  if (!std::isfinite(v)) return Special(v);
  // Zero keeps its sign here, unlike in FixedText, where a result of zero loses the minus.
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  std::string sign = v < 0 ? "-" : "";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(v), single, digits, exponent);
  const int limit = single ? 7 : 15;
  // Plain notation covers exponents from -4 up to 14, or up to 6 for float. So 0.0001 stays as it
  // is, 0.00001 becomes "1E-05", and the float 10000000 becomes "1E+07".
  if (exponent >= limit || exponent < -4) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
  }
  std::string out;
  if (exponent < 0) {
    // Exponent -3 with digits "25" gives two zeros after the point: 0.0025.
    out = "0." + std::string(-exponent - 1, '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    // Digits "12" with exponent 3 lack two places and become "1200"; digits "1234" with exponent 1
    // take the branch below and become "12.34".
    out = digits + std::string(exponent + 1 - digits.size(), '0');
  } else {
    out = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return sign + out;
}

// Fixed-point text with `decimals` digits, ties on the exact binary value rounded away from zero.
std::string FixedText(double v, int decimals) {
  if (!std::isfinite(v)) return Special(v);
  // The cap keeps the text inside the buffers: at most 309 whole digits, the point and 99 + 40
  // decimals come to 449 characters.
  decimals = std::min(decimals, 99);
  char probe[512];
  // Prints 40 digits more than asked for, to tell a tie from a value that merely looks like one.
  // 0.125 to two places has the tail "5000..." and is a tie; 2.675 is stored slightly below its
  // written form, so it rounds to 2.67.
  std::snprintf(probe, sizeof probe, "%.*f", decimals + 40, std::fabs(v));
  std::string exact(probe);
  size_t dot = exact.find('.');
  std::string tail = exact.substr(dot + 1 + decimals);
  bool tie = !tail.empty() && tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
  char buf[512];
  // printf may round a tie to the even digit, so ties are stepped up by hand: 0.125 scales to
  // 12.5, goes up to 13 and prints as 0.13. Working on the absolute value makes this rounding away
  // from zero for negatives too.
  if (tie) {
    double scaled = std::fabs(v) * std::pow(10.0, decimals);
    double up = std::floor(scaled) + 1;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, up / std::pow(10.0, decimals));
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v));
  }
  std::string out(buf);
  // A negative value that rounds to nothing prints without a minus: -0.001 to two places is
  // "0.00".
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (v < 0 && !zero ? "-" : "") + out;
}

// Takes number text with an optional minus and fraction, and groups only the whole part:
// "-1234567.5" becomes "-1,234,567.5".
std::string Group(const std::string& fixed) {
  bool negative = !fixed.empty() && fixed[0] == '-';
  std::string body = negative ? fixed.substr(1) : fixed;
  size_t dot = body.find('.');
  std::string whole = body.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : body.substr(dot);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes where the digits still to come are a multiple of three; the test on i prevents
    // a leading one for "123".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + frac;
}

double AsDouble(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Signed: return static_cast<double>(a.i);
    case FormatArg::Kind::Unsigned: return static_cast<double>(a.u);
    case FormatArg::Kind::Double:
    case FormatArg::Kind::Float: return a.d;
    default: return 0;
  }
}

bool IsInteger(const FormatArg& a) { return a.kind == FormatArg::Kind::Signed || a.kind == FormatArg::Kind::Unsigned; }
bool IsNumber(const FormatArg& a) { return IsInteger(a) || a.kind == FormatArg::Kind::Double || a.kind == FormatArg::Kind::Float; }

std::string IntegerText(const FormatArg& a) {
  return a.kind == FormatArg::Kind::Signed ? std::to_string(a.i) : std::to_string(a.u);
}

std::string DefaultText(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::String:
    case FormatArg::Kind::Char: return a.text;
    case FormatArg::Kind::Bool: return a.b ? "True" : "False";
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Unsigned: return IntegerText(a);
    case FormatArg::Kind::Double: return ShortestText(a.d, false);
    case FormatArg::Kind::Float: return ShortestText(a.d, true);
  }
  return {};
}

// Custom numeric pattern such as "0.00", "#,##0", "0.#", "00".
std::string CustomText(double v, std::string_view pattern) {
  size_t dot = pattern.find('.');
  std::string_view whole = pattern.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
  int required = 0, optional = 0;
  for (char c : frac) {
    // A '0' makes every '#' before it in the fraction required as well, so "0.#0" needs two
    // decimals while "0.0#" needs one and allows a second.
    if (c == '0') required++, required += optional, optional = 0;
    else if (c == '#') optional++;
  }
  int minWhole = 0;
  for (char c : whole) {
    if (c == '0') minWhole++;
  }
  // A comma anywhere in the whole part switches on grouping by threes; its position does not
  // matter.
  bool grouping = whole.find(',') != std::string_view::npos;
  // Rounds to the most decimals the pattern allows; the loop below then trims zeros down to the
  // required count. With "0.0##", 1.5 becomes "1.500" and then "1.5".
  std::string text = FixedText(v, required + optional);
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  size_t p = text.find('.');
  std::string w = text.substr(0, p);
  std::string f = p == std::string::npos ? "" : text.substr(p + 1);
  while (static_cast<int>(f.size()) > required && !f.empty() && f.back() == '0') f.pop_back();
  // Without a '0' before the point a lone zero is dropped, so 0.5 under "#.##" gives ".5".
  if (w == "0" && minWhole == 0) w.clear();
  while (static_cast<int>(w.size()) < minWhole) w.insert(w.begin(), '0');
  std::string out = grouping ? Group(w) : w;
  if (!f.empty()) out += "." + f;
  if (out.empty()) out = "0";
  bool zero = out.find_first_not_of("0.,") == std::string::npos;
  return (negative && !zero ? "-" : "") + out;
}

}  // namespace

std::string ToString(double value) { return ShortestText(value, false); }
std::string ToString(float value) { return ShortestText(value, true); }

std::string FormatValue(const FormatArg& value, std::string_view itemFormat) {
  // Strings, characters and booleans ignore the item format instead of failing on it.
  if (itemFormat.empty() || !IsNumber(value)) return DefaultText(value);
  char kind = itemFormat[0];
  std::string_view digitsText = itemFormat.substr(1);
  // A letter followed by nothing but digits is a standard specifier; everything else, such as
  // "0.00", is read as a custom pattern.
  bool standard = std::isalpha(static_cast<unsigned char>(kind)) &&
                  digitsText.find_first_not_of("0123456789") == std::string_view::npos;
  if (!standard) return CustomText(AsDouble(value), itemFormat);
  // -1 means no precision was given; F, N and P then use two decimals, while D and X add no
  // padding.
  int precision = -1;
  if (!digitsText.empty()) precision = std::atoi(std::string(digitsText).c_str());
  switch (kind) {
    case 'F':
    case 'f': return FixedText(AsDouble(value), precision < 0 ? 2 : precision);
    case 'N':
    case 'n': return Group(FixedText(AsDouble(value), precision < 0 ? 2 : precision));
    case 'D':
    case 'd': {
      // Leaving the switch leads to the throw at the end, so D or X on a floating-point value is
      // an error.
      if (!IsInteger(value)) break;
      std::string t = IntegerText(value);
      bool negative = t[0] == '-';
      // The minus comes off before padding, so the precision counts digits only: -5 with "D3" is
      // "-005".
      if (negative) t.erase(0, 1);
      while (static_cast<int>(t.size()) < precision) t.insert(t.begin(), '0');
      return (negative ? "-" : "") + t;
    }
    case 'X':
    case 'x': {
      if (!IsInteger(value)) break;
      char buf[32];
      uint64_t bits = value.kind == FormatArg::Kind::Signed ? static_cast<uint64_t>(value.i) : value.u;
      std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
      std::string t(buf);
      while (static_cast<int>(t.size()) < precision) t.insert(t.begin(), '0');
      return t;
    }
    case 'P':
    case 'p': return Group(FixedText(AsDouble(value) * 100, precision < 0 ? 2 : precision)) + " %";
    case 'G':
    case 'g':
    case 'R':
    case 'r': return DefaultText(value);
    default: break;
  }
  throw std::invalid_argument("Format specifier was invalid.");
}

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      // An item runs to the first closing brace, so its format part cannot contain one.
      size_t end = format.find('}', i);
      if (end == std::string_view::npos) throw std::invalid_argument("Input string was not in a correct format.");
      std::string_view item = format.substr(i + 1, end - i - 1);
      size_t colon = item.find(':');
      std::string_view head = item.substr(0, colon);
      std::string_view itemFormat = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
      size_t comma = head.find(',');
      std::string_view indexText = head.substr(0, comma);
      int index = -1;
      auto [p, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
      // The whole index text must be a number: from_chars skips no spaces, so "{ 0}" is rejected,
      // as is "{}". Arguments may be used repeatedly or not at all.
      if (ec != std::errc() || p != indexText.data() + indexText.size() || index < 0 ||
          index >= static_cast<int>(args.size())) {
        throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
      }
      std::string text = FormatValue(args[index], itemFormat);
      if (comma != std::string_view::npos) {
        // A positive width pads on the left and a negative one on the right: 42 is "   42" for
        // "{0,5}" and "42   " for "{0,-5}". Longer text is not cut, and the width counts bytes.
        int width = std::atoi(std::string(head.substr(comma + 1)).c_str());
        size_t w = static_cast<size_t>(std::abs(width));
        if (text.size() < w) {
          text = width > 0 ? std::string(w - text.size(), ' ') + text : text + std::string(w - text.size(), ' ');
        }
      }
      out += text;
      i = end + 1;
    } else if (c == '}') {
      // A closing brace outside an item must be doubled; a single one is an error.
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw std::invalid_argument("Input string was not in a correct format.");
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace engine
