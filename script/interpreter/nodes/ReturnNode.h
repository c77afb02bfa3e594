#pragma once
// `return value;`: stops everything up to the nearest function call, which keeps the value;
// outside any function it stops the whole script.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ReturnNode final : public ASTNode {
 public:
  ReturnNode(NodePtr returnValue, int lineNumber) : ASTNode(lineNumber), returnValue(std::move(returnValue)) {}

  NodePtr returnValue;  // may be null

  std::string ClassName() const override { return "ReturnNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
};

}  // namespace ZibScript
