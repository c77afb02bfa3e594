#pragma once
// `target = value` and the compound forms "+=", "-=", "*=", "/=", "&=", "|=".

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class AssignmentNode final : public ASTNode {
 public:
  AssignmentNode(std::string operatorStr, NodePtr variable, NodePtr expression, int lineNumber)
      : ASTNode(lineNumber), operatorStr(std::move(operatorStr)), variable(std::move(variable)), expression(std::move(expression)) {}

  std::string operatorStr;
  NodePtr variable;
  NodePtr expression;

  std::string ClassName() const override { return "AssignmentNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }
};

}  // namespace ZibScript
