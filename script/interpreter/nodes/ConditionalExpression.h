#pragma once
// `condition ? a : b`, evaluated in the same frame.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ConditionalExpression final : public ASTNode {
 public:
  ConditionalExpression(NodePtr condition, NodePtr trueExpression, NodePtr falseExpression, int lineNumber)
      : ASTNode(lineNumber), condition(std::move(condition)), trueExpression(std::move(trueExpression)), falseExpression(std::move(falseExpression)) {}

  NodePtr condition;
  NodePtr trueExpression;
  NodePtr falseExpression;

  std::string ClassName() const override { return "ConditionalExpression"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
};

}  // namespace ZibScript
