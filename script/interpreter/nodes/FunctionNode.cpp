#include "script/interpreter/nodes/FunctionNode.h"

#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/StatementsListNode.h"

namespace ZibScript {

class FunctionNode::Body final : public ICallable {
 public:
  // Deep enough for real recursion, shallow enough to fail before the native stack does.
  static constexpr int MAX_CALL_DEPTH = 256;

  const Type* returnType = nullptr;
  std::vector<FunctionParam> parametters;
  NodePtr statements;

  Value Call(ScriptContext& context, const Args& arguments) override { return Call(context.RootFrame(), arguments); }

  Value Call(ExecutionContext& parent, const Args& arguments) {
    if (_depth >= MAX_CALL_DEPTH) throw ScriptError("Script functions nested too deeply (" + std::to_string(MAX_CALL_DEPTH) + " calls)");
    ++_depth;
    struct Leave {
      ~Leave() { --_depth; }
    } leave;

    auto frame = parent.CreateSubContext(true, true);
    for (size_t i = 0; i < parametters.size(); ++i) {
      const FunctionParam& parameter = parametters[i];
      Value value;
      if (i < arguments.size())
        value = parameter.paramType ? TypeConversions::ConvertType(arguments[i], parameter.paramType) : arguments[i];
      else if (parameter.defaultValue)
        value = parameter.defaultValue->Evaluate(*frame);
      else
        throw ScriptError::NullReference();
      frame->DeclareVariable(LocalVariable(parameter.identifier, parameter.paramType, value));
    }
    if (!statements) return Value();
    Value bodyValue = statements->Evaluate(*frame);
    Value result = frame->ReturnValue();
    // An expression body (a lambda's `x => x * 2`) yields its value.
    if (!frame->BreakFlag() && !dynamic_cast<StatementsListNode*>(statements.get())) result = bodyValue;
    if (returnType && !result.IsNull()) result = TypeConversions::ConvertType(result, returnType);
    return result;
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

 private:
  static inline int _depth = 0;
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

Value FunctionNode::Call(ExecutionContext& parent, const Args& arguments) { return _body->Call(parent, arguments); }

std::string FunctionNode::ToString() const { return _body->ToString(); }

Value FunctionNode::_Evaluate(ExecutionContext&) { return ToValue(_body); }

}  // namespace ZibScript
