#pragma once
// A function or lambda. Evaluating the node yields it as a callable value. A call runs in a
// new call frame under the root frame of the script context, so a body sees its parameters,
// its own variables and the root frame, never the frame it was defined or called in.
//
// The definition (return type, parameters, body) is shared with every function value made
// from the node: a value kept by a hook or a global variable keeps the body alive after the
// script that made it is gone.

#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/ICallable.h"
#include "script/interpreter/nodes/FunctionParam.h"

namespace ZibScript {

class FunctionNode final : public ASTNode, public ICallable {
 public:
  // The shared definition; also the callable object behind a function value.
  class Body;

 private:
  std::shared_ptr<Body> _body;  // first: the public fields below refer into it

 public:
  FunctionNode(const Type* returnType, std::vector<FunctionParam> parametters, NodePtr statements, int lineNumber);
  explicit FunctionNode(int lineNumber);
  ~FunctionNode() override;
  FunctionNode(const FunctionNode&) = delete;
  FunctionNode& operator=(const FunctionNode&) = delete;

  const Type*& returnType;                  // null for none ("void")
  std::vector<FunctionParam>& parametters;
  NodePtr& statements;                      // null for an empty body

  Value Call(ScriptContext& context, const Args& arguments) override;
  // Runs the function in a new call frame whose parent is `parent`.
  Value Call(ExecutionContext& parent, const Args& arguments);
  // The definition behind a function value, or null for any other value.
  static Body* AsBody(const Value& value);
  // A call from a running script: `count` arguments at `arguments`, nothing copied.
  static Value Invoke(Body& body, ExecutionContext& parent, const Value* arguments, size_t count);
  // "System.Int32 function(System.String a, null b)"
  std::string ToString() const;

  std::string ClassName() const override { return "FunctionNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
};

}  // namespace ZibScript
