#pragma once
// A statement that does nothing (what a `using` directive leaves in the tree).

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class NoOpNode final : public ASTNode {
 public:
  explicit NoOpNode(int lineNumber) : ASTNode(lineNumber) {}

  std::string ClassName() const override { return "NoOpNode"; }
  Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace ZibScript
