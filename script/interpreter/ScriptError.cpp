/*
 * Joins an error's message with those of its causes, rethrowing each stored exception to learn its
 * type; only a ScriptError can lead on to a further cause.
 */
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

std::string ScriptError::FullMessage() const {
  std::string text = what();
  std::exception_ptr cause = _cause;
  while (cause) {
    try {
      std::rethrow_exception(cause);
    } catch (const ScriptError& inner) {
      text += "\n";
      text += inner.what();
      cause = inner.Cause();
    } catch (const std::exception& inner) {
      text += "\n";
      text += inner.what();
      cause = nullptr;
    } catch (...) {
      cause = nullptr;
    }
  }
  return text;
}

}  // namespace ZibScript
