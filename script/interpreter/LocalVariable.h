#pragma once
// One script variable: its declared type, its name as written and its value. A structure
// stored in it is copied into the variable's own box.

#include <string>

#include "script/interpreter/Value.h"

namespace ZibScript {

class Type;

class LocalVariable {
 public:
  LocalVariable(std::string identifier, const Type* variableType, const Value& value);
  // An empty variable, for frame slots.
  LocalVariable() = default;

  const Type* variableType = nullptr;
  std::string identifier;
  Value currentValue;

  void SetValue(const Value& value);
};

}  // namespace ZibScript
