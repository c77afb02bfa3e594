#pragma once
// Composite formatting as the game's texts are written: "{0}", "{1,5}", "{0:F2}", "{0:N0}",
// "{0:D2}", "{0:0.00}", "{{" and "}}". Numbers print as the invariant culture does.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of a composite format, already reduced to a printable kind.
struct FormatArg {
  enum class Kind { String, Signed, Unsigned, Double, Float, Bool, Char };
  Kind kind = Kind::String;
  std::string text;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  bool b = false;

  FormatArg(const std::string& s) : kind(Kind::String), text(s) {}
  FormatArg(std::string_view s) : kind(Kind::String), text(s) {}
  FormatArg(const char* s) : kind(Kind::String), text(s ? s : "") {}
  FormatArg(char c) : kind(Kind::Char), text(1, c) {}
  FormatArg(bool v) : kind(Kind::Bool), b(v) {}
  FormatArg(float v) : kind(Kind::Float), d(v) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  FormatArg(T v) : kind(Kind::Signed), i(v) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T v) : kind(Kind::Unsigned), u(v) {}
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v) : kind(Kind::Signed), i(static_cast<int64_t>(v)) {}
};

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

// One value with one format item's format part ("F2", "N0", "0.00"...; empty for the default).
std::string FormatValue(const FormatArg& value, std::string_view itemFormat = {});

// Shortest text that reads back to the same value, as the invariant culture prints it
// ("1", "0.5", "1E+20", "NaN", "Infinity").
std::string ToString(double value);
std::string ToString(float value);

}  // namespace engine
