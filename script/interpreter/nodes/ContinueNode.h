#pragma once
// `continue`: ends the current iteration of the nearest loop, or the nearest switch.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ContinueNode final : public ASTNode {
 public:
  explicit ContinueNode(int lineNumber) : ASTNode(lineNumber) {}

  std::string ClassName() const override { return "ContinueNode"; }
  Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace ZibScript
