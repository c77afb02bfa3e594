#pragma once
// `foreach (T name in collection) body`: the loop variable lives in the loop's frame and
// takes each element unconverted.

#include <memory>

#include "script/interpreter/nodes/LocalVariableDefinition.h"

namespace ZibScript {

class ForeachLoopNode final : public ASTNode {
 public:
  ForeachLoopNode(std::unique_ptr<LocalVariableDefinition> localVariable, NodePtr collection, NodePtr statements, int lineNumber)
      : ASTNode(lineNumber), localVariable(std::move(localVariable)), collection(std::move(collection)), statements(std::move(statements)) {}

  std::unique_ptr<LocalVariableDefinition> localVariable;
  NodePtr collection;
  NodePtr statements;  // may be null

  std::string ClassName() const override { return "ForeachLoopNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;

 private:
  ScopeLayout _layout;
};

}  // namespace ZibScript
