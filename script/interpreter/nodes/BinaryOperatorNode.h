#pragma once
// Two operands and an operator: the short-circuit "&&" and "||", the type tests "is" and
// "as" (whose right operand is a TypeNode), and every other operator of the language.

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class BinaryOperatorNode final : public ASTNode {
 public:
  BinaryOperatorNode(std::string operatorStr, NodePtr expressionA, NodePtr expressionB, int lineNumber)
      : ASTNode(lineNumber), operatorStr(std::move(operatorStr)), expressionA(std::move(expressionA)), expressionB(std::move(expressionB)) {}

  std::string operatorStr;
  NodePtr expressionA;
  NodePtr expressionB;

  std::string ClassName() const override { return "BinaryOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  const Type* TestedType() const;
};

}  // namespace ZibScript
