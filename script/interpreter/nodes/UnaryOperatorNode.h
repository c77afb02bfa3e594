#pragma once
// Prefix operators: "-", "!", "~" and the increments "++" and "--", which assign the new value
// back and yield it.

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class UnaryOperatorNode final : public ASTNode {
 public:
  UnaryOperatorNode(std::string operatorStr, NodePtr expression, int lineNumber)
      : ASTNode(lineNumber), operatorStr(std::move(operatorStr)), expression(std::move(expression)) {}

  std::string operatorStr;
  NodePtr expression;

  std::string ClassName() const override { return "UnaryOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }
};

}  // namespace ZibScript
