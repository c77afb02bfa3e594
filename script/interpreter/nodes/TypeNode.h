#pragma once
// A type written in the source; evaluates to the type object (on which member access
// reaches static members).

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class TypeNode final : public ASTNode {
 public:
  TypeNode(const Type* baseType, int lineNumber) : ASTNode(lineNumber), baseType(baseType) {}
  explicit TypeNode(int lineNumber) : ASTNode(lineNumber) {}

  const Type* baseType = nullptr;

  std::string ClassName() const override { return "TypeNode"; }
  Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace ZibScript
