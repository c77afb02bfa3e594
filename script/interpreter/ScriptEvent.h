#pragma once
// A list of script functions fired together with the same arguments, always in the global
// script context. Scripts use it to be called back later (hooks keep one each).

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "script/interpreter/ICallable.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class ScriptEvent {
 public:
  ScriptEvent() = default;

  // The list then holds exactly this callable.
  void SetCallback(std::shared_ptr<ICallable> callable);
  // Appends; the same callable may be listed more than once.
  void AddCallback(std::shared_ptr<ICallable> callable);
  // Removes the first occurrence only; nothing when it is not listed.
  void RemoveCallback(const std::shared_ptr<ICallable>& callable);

  // Calls every callable in order, dropping results. A failing callable is logged and the
  // others still run. Changing the list from inside a call stops the walk with a ScriptError.
  void Call(const Args& arguments);

  // Number of listed callables (0 before the first one is set).
  int Count() const { return _callbacks ? static_cast<int>(_callbacks->size()) : 0; }

  // Logs an error escaping a callback: its message, then each cause on its own line.
  static void LogException(const std::exception_ptr& error);

 private:
  // Private so that every change goes through the methods above and bumps _version, which
  // the dispatch checks between calls.
  std::optional<std::vector<std::shared_ptr<ICallable>>> _callbacks;
  uint64_t _version = 0;
};

}  // namespace ZibScript
