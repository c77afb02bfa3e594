#pragma once
// A literal: the one value made when the script was built, handed out on every evaluation.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class LitteralNode final : public ASTNode {
 public:
  LitteralNode(Value value, int lineNumber) : ASTNode(lineNumber), value(std::move(value)) {}

  Value value;

  std::string ClassName() const override { return "LitteralNode"; }
  Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace ZibScript
