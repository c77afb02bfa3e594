#pragma once
// Script callbacks that must not stop the game: what the call throws is logged instead of
// escaping, a script error with its script position, any other exception with its text.

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

template <class F>
void CallLogged(F&& call, const std::string& prefix = "") {
  try {
    std::forward<F>(call)();
  } catch (const ScriptError& e) {
    engine::Log::Error(prefix + e.FullMessage());
  } catch (const std::exception& e) {
    engine::Log::Error(prefix + e.what());
  }
}

}  // namespace ZibScript
