#pragma once
// Postfix "++" and "--": the new value is assigned back and the old one is the result.

#include <string>

#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class PostOperatorNode final : public ASTNode {
 public:
  PostOperatorNode(std::string operatorStr, NodePtr expression, int lineNumber)
      : ASTNode(lineNumber),
        operatorStr(std::move(operatorStr)),
        expression(std::move(expression)),
        _step(this->operatorStr == "++" ? 1 : this->operatorStr == "--" ? -1 : 0) {}

  std::string operatorStr;
  NodePtr expression;

  std::string ClassName() const override { return "PostOperatorNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  NameOperand _name;
  int _step;  // +1 for "++", -1 for "--", 0 for any other text
};

}  // namespace ZibScript
