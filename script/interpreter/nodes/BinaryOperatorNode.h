#pragma once
// Two operands and an operator: the short-circuit "&&" and "||", the type tests "is" and
// "as" (whose right operand is a TypeNode), "??" (the left side once, the right side only
// when it is null), and every other operator of the language. The operator is decided when
// the node is made. A long chain (a + b + c + ...) is evaluated in a loop down its left side,
// not by recursion, with the same order and the same log lines.

#include <string>

#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class BinaryOperatorNode final : public ASTNode {
 public:
  BinaryOperatorNode(std::string operatorStr, NodePtr expressionA, NodePtr expressionB, int lineNumber);

  std::string operatorStr;
  NodePtr expressionA;
  NodePtr expressionB;

  std::string ClassName() const override { return "BinaryOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  bool EvaluateCondition(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  enum class Kind : uint8_t { AndAlso, OrElse, Is, As, Coalesce, Arithmetic };
  const Type* TestedType() const;
  // The operator applied to two values.
  Value Apply(const Value& a, const Value& b) const;
  // The left operand when it continues the chain (a - b - c is (a - b) - c), else null.
  BinaryOperatorNode* LeftLink();
  Value EvaluateChain(ExecutionContext& context, BinaryOperatorNode* left);
  const Value* RightLiteral();

  ASTNode* _leftSeen = nullptr;
  BinaryOperatorNode* _leftLink = nullptr;
  NameOperand _leftName;
  ASTNode* _rightSeen = nullptr;
  const Value* _rightLiteral = nullptr;  // the right operand's value when it is a literal

  Kind _kind = Kind::Arithmetic;
  TypeConversions::Operator _operator = TypeConversions::Operator::Unknown;
};

}  // namespace ZibScript
