#pragma once
// A carrier of argument, initializer and type-argument lists for other nodes; it is never
// evaluated itself.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ExpressionsListNode final : public ASTNode {
 public:
  ExpressionsListNode(NodeList expressions, int lineNumber) : ASTNode(lineNumber), expressions(std::move(expressions)) {}
  explicit ExpressionsListNode(int lineNumber) : ASTNode(lineNumber) {}

  NodeList expressions;

  std::string ClassName() const override { return "ExpressionsListNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  bool MuteErrors() const override { return true; }
};

}  // namespace ZibScript
