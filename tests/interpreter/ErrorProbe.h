#pragma once
// What a script failure says: its message, or its kind.

#include <functional>
#include <string>

#include "script/interpreter/ScriptError.h"

namespace nodetest {

inline std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const ZibScript::ScriptError& e) {
    return e.what();
  }
  return "(no error)";
}

inline ZibScript::ScriptErrorKind Kind(const std::function<void()>& action) {
  try {
    action();
  } catch (const ZibScript::ScriptError& e) {
    return e.Kind();
  }
  return ZibScript::ScriptErrorKind::Script;
}

}  // namespace nodetest
