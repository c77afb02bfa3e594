#pragma once
// `break`: ends the nearest loop or switch.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class BreakNode final : public ASTNode {
 public:
  explicit BreakNode(int lineNumber) : ASTNode(lineNumber) {}

  std::string ClassName() const override { return "BreakNode"; }
  Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace ZibScript
