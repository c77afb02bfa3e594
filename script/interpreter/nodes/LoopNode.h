#pragma once
// `while`, `for` and `do` loops. The whole loop (initialization, condition, body and
// increment) runs in one loop frame, so its flags and variables end with it.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

enum class LoopType : int { WhileLoop = 0, ForLoop = 1, DoWhileLoop = 2 };

class LoopNode final : public ASTNode {
 public:
  LoopNode(LoopType loopType, NodePtr initialization, NodePtr condition, NodePtr increment, NodePtr statements, int lineNumber)
      : ASTNode(lineNumber),
        loopType(loopType),
        initialization(std::move(initialization)),
        condition(std::move(condition)),
        increment(std::move(increment)),
        statements(std::move(statements)) {}

  LoopType loopType;
  NodePtr initialization;  // may be null
  NodePtr condition;
  NodePtr increment;   // may be null
  NodePtr statements;  // may be null

  std::string ClassName() const override { return "LoopNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;

 private:
  ScopeLayout _layout;

  bool Condition(ExecutionContext& frame);
  // Runs the body once; true when the loop must stop.
  bool Body(ExecutionContext& frame);
};

}  // namespace ZibScript
