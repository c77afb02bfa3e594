/*
 * Wraps script functions as std::function callbacks for the interface. A null function gives an
 * empty std::function, which callers must test before calling; otherwise the lambda's shared_ptr
 * copy keeps the script function alive as long as the callback exists.
 */
#include "ui/ScriptCallbacks.h"

#include <exception>

#include "script/interpreter/CallLogged.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/ScriptContext.h"

namespace UI {

namespace {

void CallSafely(const std::shared_ptr<ZibScript::ICallable>& function, const ZibScript::Args& arguments) {
  ZibScript::CallLogged([&] { function->Call(ZibScript::ScriptContext::GlobalContext(), arguments); });
}

}  // namespace

std::function<void()> ScriptAction(std::shared_ptr<ZibScript::ICallable> function) {
  if (!function) return nullptr;
  return [function] { CallSafely(function, {}); };
}

std::function<void(bool)> ScriptBoolAction(std::shared_ptr<ZibScript::ICallable> function) {
  if (!function) return nullptr;
  return [function](bool value) { CallSafely(function, {ZibScript::Value::Boolean(value)}); };
}

}  // namespace UI
