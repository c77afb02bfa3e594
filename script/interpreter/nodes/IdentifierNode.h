#pragma once
// A plain name: a variable, a "$" variable of the root frame, a type, or a scene object
// (by name, by "a/b" path or by "@path").

#include <string>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class IdentifierNode final : public ASTNode {
 public:
  IdentifierNode(std::string name, int lineNumber) : ASTNode(lineNumber), name(std::move(name)) {}

  std::string name;

  static constexpr const char* INVALID_SCENE_PATH = "Invalid scene path ";

  std::string ClassName() const override { return "IdentifierNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  Value _Set(const Value& value, ExecutionContext& context) override;
  std::optional<std::string> ErrorContext() const override { return "Identifier: " + name; }

 private:
  Value FindSceneObject() const;
};

}  // namespace ZibScript
