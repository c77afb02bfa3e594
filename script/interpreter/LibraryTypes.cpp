// Library classes scripts reach by default: the language library's math and console, the
// engine's debug log and object base, and the interpreter's own method groups and callables.

#include <cmath>
#include <iostream>
#include <limits>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Object.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/MethodDesc.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript {

namespace {

// Empty tag types: they hold no data and only give TypeBuilder a distinct C++ type under which to
// register the free functions below.
struct SystemMath {};
struct SystemConsole {};
struct EngineDebug {};

template <class T>
T Abs(T v) {
  // Only integers are tested: negating the int32_t minimum, -2147483648, would overflow, which is
  // undefined in C++, so the throw has to come before the negation. Floating types must skip the
  // test, because their numeric_limits min() is the smallest positive normal number, for which Abs
  // has a valid result.
  if constexpr (std::is_integral_v<T>) {
    // The minimum has no positive counterpart.
    if (v == std::numeric_limits<T>::min()) throw ScriptError::Overflow("Negating the minimum value of a twos complement number is invalid.");
  }
  return v < 0 ? -v : v;
}
template <class T>
T Min(T a, T b) {
  return a < b ? a : b;
}
template <class T>
T Max(T a, T b) {
  return a > b ? a : b;
}
double Floor(double v) { return std::floor(v); }
double Ceiling(double v) { return std::ceil(v); }
// In the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4, where std::round would give 3 and 4.
double Round(double v) { return std::nearbyint(v); }
double Sqrt(double v) { return std::sqrt(v); }
double Pow(double a, double b) { return std::pow(a, b); }
double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }
double Tan(double v) { return std::tan(v); }
double Atan2(double y, double x) { return std::atan2(y, x); }
double Log(double v) { return std::log(v); }
double Exp(double v) { return std::exp(v); }
int32_t Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// std::endl also flushes, so a finished line is pushed out at once; Write may leave its text in
// the stream's buffer.
void WriteLine(const Value& v) { std::cout << v.ToString() << std::endl; }
void WriteEmptyLine() { std::cout << std::endl; }
void Write(const Value& v) { std::cout << v.ToString(); }

void DebugLog(const Value& v) { engine::Log::Info(v.ToString()); }
void DebugLogWarning(const Value& v) { engine::Log::Warning(v.ToString()); }
void DebugLogError(const Value& v) { engine::Log::Error(v.ToString()); }

std::string MethodDescText(const MethodDesc& m) { return m.ToString(); }

}  // namespace

void RegisterLibraryTypes() {
  // Overloads share one script name and differ in parameter type. The template arguments are
  // spelled out because a bare &Abs would not tell which instance to register.
  TypeBuilder<SystemMath>("System.Math")
      .Method("Abs", &Abs<int32_t>)
      .Method("Abs", &Abs<int64_t>)
      .Method("Abs", &Abs<float>)
      .Method("Abs", &Abs<double>)
      .Method("Min", &Min<int32_t>)
      .Method("Min", &Min<int64_t>)
      .Method("Min", &Min<float>)
      .Method("Min", &Min<double>)
      .Method("Max", &Max<int32_t>)
      .Method("Max", &Max<int64_t>)
      .Method("Max", &Max<float>)
      .Method("Max", &Max<double>)
      .Method("Floor", &Floor)
      .Method("Ceiling", &Ceiling)
      .Method("Round", &Round)
      .Method("Sqrt", &Sqrt)
      .Method("Pow", &Pow)
      .Method("Sin", &Sin)
      .Method("Cos", &Cos)
      .Method("Tan", &Tan)
      .Method("Atan2", &Atan2)
      .Method("Log", &Log)
      .Method("Exp", &Exp)
      .Method("Sign", &Sign)
      .Constant("PI", 3.14159265358979323846)
      .Constant("E", 2.7182818284590452354);
  // The two WriteLine overloads are told apart by parameter count. A Value parameter is object to
  // scripts, so one function covers what would otherwise take an overload per type.
  TypeBuilder<SystemConsole>("System.Console")
      .Method("WriteLine", &WriteLine)
      .Method("WriteLine", &WriteEmptyLine)
      .Method("Write", &Write);
  TypeBuilder<EngineDebug>("engine.Debug")
      .Method("Log", &DebugLog)
      .Method("LogWarning", &DebugLogWarning)
      .Method("LogError", &DebugLogError);
  TypeBuilder<engine::Object>("engine.Object")
      .Field("name", &engine::Object::name)
      .Method("GetInstanceID", &engine::Object::GetInstanceID);
  TypeBuilder<MethodDesc>("ZibScript.MethodDesc").ToString(&MethodDescText);
  TypeBuilder<ICallable>("ZibScript.ICallable", TypeKind::Interface);
}

}  // namespace ZibScript
