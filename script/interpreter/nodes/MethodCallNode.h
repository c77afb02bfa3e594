#pragma once
// `callee(arguments)`: a script function, or a method group whose overload is chosen on the
// first successful resolution and kept for the life of the node.

#include "script/interpreter/MethodDesc.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class MethodCallNode final : public ASTNode {
 public:
  MethodCallNode(NodePtr method, NodeList parametters, int lineNumber)
      : ASTNode(lineNumber), method(std::move(method)), parametters(std::move(parametters)) {}
  MethodCallNode(NodePtr method, int lineNumber) : ASTNode(lineNumber), method(std::move(method)) {}

  NodePtr method;
  NodeList parametters;

  void ResolveMethodInfo(const Args& arguments, const MethodDesc& group, const TypeArgs* genericArguments);
  const MethodInfo* ResolvedMethod() const { return _methodInfo; }

  std::string ClassName() const override { return "MethodCallNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  std::optional<std::string> ErrorContext() const override;

 private:
  const MethodInfo* _methodInfo = nullptr;
};

}  // namespace ZibScript
