#pragma once
// `switch`: enters the first section whose label matches (or the first default met) and
// falls through the later sections until one breaks, continues or returns. Break and
// continue end the switch only.

#include <vector>

#include "script/interpreter/nodes/SwitchSection.h"

namespace ZibScript {

class SwitchBlockNode final : public ASTNode {
 public:
  SwitchBlockNode(NodePtr conditionExpression, std::vector<SwitchSection> sections, int lineNumber)
      : ASTNode(lineNumber), conditionExpression(std::move(conditionExpression)), sections(std::move(sections)) {}
  SwitchBlockNode(NodePtr conditionExpression, int lineNumber) : ASTNode(lineNumber), conditionExpression(std::move(conditionExpression)) {}

  NodePtr conditionExpression;
  std::vector<SwitchSection> sections;

  std::string ClassName() const override { return "SwitchBlockNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;

 private:
  ScopeLayout _layout;
};

}  // namespace ZibScript
