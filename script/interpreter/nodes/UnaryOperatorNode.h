#pragma once
// Prefix operators: "-", "!", "~" and the increments "++" and "--", which assign the new value
// back and yield it.

#include <string>

#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class UnaryOperatorNode final : public ASTNode {
 public:
  UnaryOperatorNode(std::string operatorStr, NodePtr expression, int lineNumber);

  std::string operatorStr;
  NodePtr expression;

  std::string ClassName() const override { return "UnaryOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  enum class Kind : uint8_t { Negate, Not, Complement, Increment, Decrement, Unknown };
  Kind _kind = Kind::Unknown;
  NameOperand _name;
};

}  // namespace ZibScript
