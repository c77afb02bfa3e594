#pragma once
// Statements run in order in the current frame, up to the first break, continue or return.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class StatementsListNode final : public ASTNode {
 public:
  StatementsListNode(NodeList statements, int lineNumber) : ASTNode(lineNumber), statements(std::move(statements)) {}
  explicit StatementsListNode(int lineNumber) : ASTNode(lineNumber) {}

  NodeList statements;

  std::string ClassName() const override { return "StatementsListNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  bool MuteErrors() const override { return true; }
  bool IsStatementsList() const override { return true; }
};

}  // namespace ZibScript
