#pragma once
// One parameter of a script function: its type, name and optional default value.

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class FunctionParam {
 public:
  FunctionParam() = default;
  FunctionParam(const Type* paramType, std::string identifier, NodePtr defaultValue)
      : paramType(paramType), identifier(std::move(identifier)), defaultValue(std::move(defaultValue)) {}

  const Type* paramType = nullptr;
  std::string identifier;
  NodePtr defaultValue;  // may be null
};

}  // namespace ZibScript
