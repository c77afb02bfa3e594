#pragma once
// `if (condition) then else otherwise`; the branch taken runs in a frame of its own.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ConditionalNode final : public ASTNode {
 public:
  ConditionalNode(NodePtr conditionExpression, NodePtr thenStatement, NodePtr elseStatement, int lineNumber)
      : ASTNode(lineNumber),
        conditionExpression(std::move(conditionExpression)),
        thenStatement(std::move(thenStatement)),
        elseStatement(std::move(elseStatement)) {}

  NodePtr conditionExpression;
  NodePtr thenStatement;  // may be null
  NodePtr elseStatement;  // may be null

  std::string ClassName() const override { return "ConditionalNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;

 private:
  ScopeLayout _thenLayout;
  ScopeLayout _elseLayout;
};

}  // namespace ZibScript
