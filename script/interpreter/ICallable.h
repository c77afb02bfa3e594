#pragma once
// A script function value: called with a script context and the argument values.

#include "script/interpreter/Value.h"

namespace ZibScript {

class ScriptContext;

class ICallable {
 public:
  virtual ~ICallable() = default;
  virtual Value Call(ScriptContext& context, const Args& arguments) = 0;
};

}  // namespace ZibScript
