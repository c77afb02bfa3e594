#include "script/interpreter/nodes/FunctionNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

class FunctionNode::Body final : public ICallable {
 public:
  const Type* returnType = nullptr;
  std::vector<FunctionParam> parametters;
  NodePtr statements;
  ScopeLayout layout;             // of the call frame
  std::vector<int> parameterSlots;  // one per parameter once resolved; -1: kept by name

  Value Call(ScriptContext& context, const Args& arguments) override {
    return ScriptRun::Run([&] { return Invoke(context.RootFrame(), arguments.data(), arguments.size()); });
  }

  Value Invoke(ExecutionContext& parent, const Value* arguments, size_t count) {
    ScriptRun::Call call;
    ExecutionContext frame(parent, true, true, &layout);
    for (size_t i = 0; i < parametters.size(); ++i) {
      const FunctionParam& parameter = parametters[i];
      Value value;
      if (i < count)
        value = parameter.paramType ? TypeConversions::ConvertType(arguments[i], parameter.paramType) : arguments[i];
      else if (parameter.defaultValue)
        value = parameter.defaultValue->Evaluate(frame);
      else
        throw ScriptError::NullReference();
      const int slot = i < parameterSlots.size() ? parameterSlots[i] : -1;
      if (slot < 0 || !frame.DeclareSlot(slot, parameter.paramType, value))
        frame.DeclareVariable(LocalVariable(parameter.identifier, parameter.paramType, value));
    }
    if (!statements) return Value();
    Value bodyValue = statements->Evaluate(frame);
    Value result = frame.ReturnValue();
    // An expression body (a lambda's `x => x * 2`) yields its value.
    if (!frame.BreakFlag() && !statements->IsStatementsList()) result = std::move(bodyValue);
    if (returnType && !result.IsNull()) result = TypeConversions::ConvertType(result, returnType);
    return result;
  }

  void Resolve(ScopeResolver& resolver) {
    resolver.EnterFunction(layout);
    parameterSlots.clear();
    for (FunctionParam& parameter : parametters) {
      parameterSlots.push_back(resolver.Declare(parameter.identifier));
      resolver.Visit(parameter.defaultValue);
    }
    resolver.Visit(statements);
    resolver.LeaveFunction();
  }

  std::string ToString() const {
    std::string text = (returnType ? returnType->FullName() : std::string("void")) + " function(";
    for (size_t i = 0; i < parametters.size(); ++i) {
      const FunctionParam& parameter = parametters[i];
      text += (i ? ", " : "") + (parameter.paramType ? parameter.paramType->FullName() : std::string("null")) + " " +
              (parameter.identifier.empty() ? std::string("Anonymous") : parameter.identifier);
    }
    return text + ")";
  }
};

ZIBSCRIPT_REGISTER(FunctionNode) {
  TypeBuilder<FunctionNode::Body>("ZibScript.FunctionNode").Implements<ICallable>().ToString(&FunctionNode::Body::ToString);
}

FunctionNode::FunctionNode(const Type* returnType_, std::vector<FunctionParam> parametters_, NodePtr statements_, int lineNumber)
    : FunctionNode(lineNumber) {
  returnType = returnType_;
  parametters = std::move(parametters_);
  statements = std::move(statements_);
}

FunctionNode::FunctionNode(int lineNumber)
    : ASTNode(lineNumber),
      _body(std::make_shared<Body>()),
      returnType(_body->returnType),
      parametters(_body->parametters),
      statements(_body->statements) {}

FunctionNode::~FunctionNode() = default;

Value FunctionNode::Call(ScriptContext& context, const Args& arguments) { return _body->Call(context, arguments); }

Value FunctionNode::Call(ExecutionContext& parent, const Args& arguments) {
  return ScriptRun::Run([&] { return _body->Invoke(parent, arguments.data(), arguments.size()); });
}

FunctionNode::Body* FunctionNode::AsBody(const Value& value) {
  static const Type* bodyType = TypeOf<Body>();
  if (value.GetType() != bodyType) return nullptr;
  return static_cast<Body*>(value.Data());
}

Value FunctionNode::Invoke(Body& body, ExecutionContext& parent, const Value* arguments, size_t count) {
  return body.Invoke(parent, arguments, count);
}

void FunctionNode::Resolve(ScopeResolver& resolver) { _body->Resolve(resolver); }

std::string FunctionNode::ToString() const { return _body->ToString(); }

Value FunctionNode::_Evaluate(ExecutionContext&) { return ToValue(_body); }

}  // namespace ZibScript
