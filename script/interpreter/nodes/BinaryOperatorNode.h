#pragma once
// Two operands and an operator: the short-circuit "&&" and "||", the type tests "is" and
// "as" (whose right operand is a TypeNode), "??" (the left side once, the right side only
// when it is null), and every other operator of the language. The operator is decided when
// the node is made.

#include <string>

#include "script/interpreter/TypeConversions.h"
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
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  enum class Kind : uint8_t { AndAlso, OrElse, Is, As, Coalesce, Arithmetic };
  const Type* TestedType() const;

  Kind _kind = Kind::Arithmetic;
  TypeConversions::Operator _operator = TypeConversions::Operator::Unknown;
};

}  // namespace ZibScript
