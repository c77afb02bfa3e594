#pragma once
// `(T)value`: the conversion or cast of the value to T.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class CastOperatorNode final : public ASTNode {
 public:
  CastOperatorNode(const Type* castType, NodePtr expression, int lineNumber)
      : ASTNode(lineNumber), castType(castType), expression(std::move(expression)) {}

  const Type* castType = nullptr;
  NodePtr expression;

  std::string ClassName() const override { return "CastOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override;
};

}  // namespace ZibScript
