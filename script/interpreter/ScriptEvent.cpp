/*
 * Keeps callables in a list and runs them in order with the same arguments. Every edit of the list
 * raises _version, and Call compares it with the value it started from, so an edit made by a
 * callable ends the walk with an error. A callable's own failure goes to LogException instead, and
 * the walk goes on.
 */
#include "script/interpreter/ScriptEvent.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript {

// Replaces the whole list: after adding a and b, setting c leaves just c. A null callable is
// stored and counted, but Call skips it.
void ScriptEvent::SetCallback(std::shared_ptr<ICallable> callable) {
  _callbacks.emplace();
  _callbacks->push_back(std::move(callable));
  ++_version;
}

void ScriptEvent::AddCallback(std::shared_ptr<ICallable> callable) {
  if (!_callbacks) _callbacks.emplace();
  _callbacks->push_back(std::move(callable));
  ++_version;
}

void ScriptEvent::RemoveCallback(const std::shared_ptr<ICallable>& callable) {
  if (!_callbacks) return;
  auto it = std::find(_callbacks->begin(), _callbacks->end(), callable);
  // A callable that is not found leaves _version alone, so such a removal during a dispatch does
  // not stop it.
  if (it == _callbacks->end()) return;
  _callbacks->erase(it);
  ++_version;
}

void ScriptEvent::Call(const Args& arguments) {
  if (!_callbacks) return;
  const uint64_t version = _version;
  for (size_t i = 0; i < _callbacks->size(); ++i) {
    if (_version != version) throw ScriptError("Collection was modified; enumeration operation may not execute.");
    // Held here: the callable may take itself out of the list while it runs.
    std::shared_ptr<ICallable> callable = (*_callbacks)[i];
    if (!callable) continue;
    try {
      callable->Call(ScriptContext::GlobalContext(), arguments);
    } catch (...) {
      LogException(std::current_exception());
    }
  }
  // Catches an edit made by the last callable: with one entry that removes itself, size() becomes
  // 0 and the loop ends before its own check runs.
  if (_version != version) throw ScriptError("Collection was modified; enumeration operation may not execute.");
}

void ScriptEvent::LogException(const std::exception_ptr& error) {
  try {
    // Rethrown inside the lambda so that CallLogged meets it as a live exception; whatever still
    // escapes gets the fixed text below.
    CallLogged([&] { std::rethrow_exception(error); }, "Exception: ");
  } catch (...) {
    engine::Log::Error("Exception: unknown error");
  }
}

namespace {

void CallNone(ScriptEvent& event) { event.Call({}); }
void CallOne(ScriptEvent& event, Value a) { event.Call({std::move(a)}); }
void CallTwo(ScriptEvent& event, Value a, Value b) { event.Call({std::move(a), std::move(b)}); }
void CallThree(ScriptEvent& event, Value a, Value b, Value c) { event.Call({std::move(a), std::move(b), std::move(c)}); }

}  // namespace

ZIBSCRIPT_REGISTER(ScriptEvent) {
  TypeBuilder<ScriptEvent>("ZibScript.ScriptEvent")
      .Constructor<>()
      .Method("SetCallback", &ScriptEvent::SetCallback)
      .Method("AddCallback", &ScriptEvent::AddCallback)
      .Method("RemoveCallback", &ScriptEvent::RemoveCallback)
      // Scripts have no variable argument lists: up to three arguments, given one by one.
      .Extension("Call", &CallNone)
      .Extension("Call", &CallOne)
      .Extension("Call", &CallTwo)
      .Extension("Call", &CallThree)
      .Property("Count", &ScriptEvent::Count);
}

}  // namespace ZibScript
