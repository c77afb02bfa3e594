#pragma once
// `target = value` and the compound forms "+=", "-=", "*=", "/=", "&=", "|=".

#include <string>

#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class AssignmentNode final : public ASTNode {
 public:
  AssignmentNode(std::string operatorStr, NodePtr variable, NodePtr expression, int lineNumber);

  std::string operatorStr;
  NodePtr variable;
  NodePtr expression;

  std::string ClassName() const override { return "AssignmentNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override { return "Operator: " + operatorStr; }

 private:
  enum class Kind : uint8_t { Plain, Compound, Unhandled };
  Kind _kind = Kind::Unhandled;
  TypeConversions::Operator _operator = TypeConversions::Operator::Unknown;  // of a compound form
  NameOperand _name;
};

}  // namespace ZibScript
