#include "ui/ScriptCallbacks.h"

#include <exception>

#include "engine/Log.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

namespace UI {

namespace {

void CallSafely(const std::shared_ptr<ZibScript::ICallable>& function, const ZibScript::Args& arguments) {
  try {
    function->Call(ZibScript::ScriptContext::GlobalContext(), arguments);
  } catch (const ZibScript::ScriptError& e) {
    engine::Log::Error(e.FullMessage());
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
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
