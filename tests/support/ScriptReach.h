#pragma once
// Reaching registered C++ members by name, as scripts do, for the tests that
// check what a class shows to scripts.

#include <stdexcept>
#include <string>

#include "script/interpreter/Marshal.h"

namespace scriptreach {

inline const ZibScript::Type* Find(const std::string& name) {
  const ZibScript::Type* type = ZibScript::Registry::Instance().FindType(name);
  if (!type) throw std::runtime_error("No script type " + name);
  return type;
}

// Calls the method of that name and argument count.
inline ZibScript::Value Call(const ZibScript::Type* type, const std::string& name, const ZibScript::Value& target,
                             ZibScript::Args args = {}) {
  for (const auto* method : type->GetMethods()) {
    if (method->name == name && method->parameters.size() == args.size()) return method->Invoke(target, args);
  }
  throw std::runtime_error("No method " + name);
}

}  // namespace scriptreach
