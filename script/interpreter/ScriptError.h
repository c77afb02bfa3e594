#pragma once
// The one error type of the interpreter. Its kind tells the failures the language's own
// library would report (null reference, bad cast, bad number text...) from the interpreter's
// own messages; an error may carry the error that caused it.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace ZibScript {

enum class ScriptErrorKind {
  Script,
  NullReference,
  InvalidCast,
  Format,
  Overflow,
  IndexOutOfRange,
  KeyNotFound,
  NotImplemented,
  Argument,
  TargetMismatch,
};

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, ScriptErrorKind kind = ScriptErrorKind::Script)
      : std::runtime_error(message), _kind(kind) {}
  ScriptError(const std::string& message, std::exception_ptr cause)
      : std::runtime_error(message), _kind(ScriptErrorKind::Script), _cause(cause) {}

  ScriptErrorKind Kind() const { return _kind; }
  std::exception_ptr Cause() const { return _cause; }
  // The message, then each cause's message on its own line.
  std::string FullMessage() const;

  static ScriptError NullReference() {
    return ScriptError("Object reference not set to an instance of an object.", ScriptErrorKind::NullReference);
  }
  static ScriptError InvalidCast(const std::string& message) { return ScriptError(message, ScriptErrorKind::InvalidCast); }
  static ScriptError Format(const std::string& message) { return ScriptError(message, ScriptErrorKind::Format); }
  static ScriptError Overflow(const std::string& message) { return ScriptError(message, ScriptErrorKind::Overflow); }
  static ScriptError IndexOutOfRange() {
    return ScriptError("Index was outside the bounds of the array.", ScriptErrorKind::IndexOutOfRange);
  }
  static ScriptError KeyNotFound(const std::string& key) {
    return ScriptError("The given key '" + key + "' was not present in the dictionary.", ScriptErrorKind::KeyNotFound);
  }
  static ScriptError NotImplemented() {
    return ScriptError("The method or operation is not implemented.", ScriptErrorKind::NotImplemented);
  }
  static ScriptError TargetMismatch() {
    return ScriptError("Object does not match target type.", ScriptErrorKind::TargetMismatch);
  }

 private:
  ScriptErrorKind _kind;
  std::exception_ptr _cause;
};

}  // namespace ZibScript
