#pragma once
// `T name = value;`: declares the variable in the current frame ("$" names in the root
// frame), replacing one of the same name there.

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class LocalVariableDefinition final : public ASTNode {
 public:
  LocalVariableDefinition(const Type* variableType, std::string identifier, NodePtr initializer, int lineNumber)
      : ASTNode(lineNumber), variableType(variableType), identifier(std::move(identifier)), initializer(std::move(initializer)) {}

  const Type* variableType = nullptr;
  std::string identifier;
  NodePtr initializer;  // may be null

  std::string ClassName() const override { return "LocalVariableDefinition"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  // The frame slot the variable goes into; -1 when it is kept by name.
  int Slot() const { return _slot; }

 private:
  int _slot = -1;
};

}  // namespace ZibScript
