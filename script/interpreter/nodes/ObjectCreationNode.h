#pragma once
// `new T(args) { initializer }`, `new T[n, m]` and `new T[,] {{...}, {...}}`.

#include <optional>

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class ObjectCreationNode final : public ASTNode {
 public:
  ObjectCreationNode(const Type* objectType, std::optional<NodeList> parametters, std::optional<NodeList> arrayInitializer,
                     std::optional<NodeList> arrayDimentions, int lineNumber)
      : ASTNode(lineNumber),
        objectType(objectType),
        parametters(std::move(parametters)),
        arrayInitializer(std::move(arrayInitializer)),
        arrayDimentions(std::move(arrayDimentions)) {}
  ObjectCreationNode(const Type* objectType, int lineNumber) : ASTNode(lineNumber), objectType(objectType) {}

  const Type* objectType = nullptr;
  std::optional<NodeList> parametters;
  // Elements of a collection initializer, or of an array initializer (nested levels are
  // ExpressionsListNodes).
  std::optional<NodeList> arrayInitializer;
  std::optional<NodeList> arrayDimentions;

  std::string ClassName() const override { return "ObjectCreationNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override;

 private:
  Value CreateArray(ExecutionContext& context);
  Value CreateObject(ExecutionContext& context);
};

}  // namespace ZibScript
