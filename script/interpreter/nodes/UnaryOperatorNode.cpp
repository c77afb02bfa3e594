#include "script/interpreter/nodes/UnaryOperatorNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

UnaryOperatorNode::UnaryOperatorNode(std::string operatorStr_, NodePtr expression_, int lineNumber)
    : ASTNode(lineNumber), operatorStr(std::move(operatorStr_)), expression(std::move(expression_)) {
  if (operatorStr == "-") _kind = Kind::Negate;
  else if (operatorStr == "!") _kind = Kind::Not;
  else if (operatorStr == "~") _kind = Kind::Complement;
  else if (operatorStr == "++") _kind = Kind::Increment;
  else if (operatorStr == "--") _kind = Kind::Decrement;
}

Value UnaryOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expression) throw ScriptError::NullReference();
  using Op = TypeConversions::Operator;
  if (_kind == Kind::Increment || _kind == Kind::Decrement) {
    if (IdentifierNode* name = _name.Of(expression)) {
      if (LocalVariable* variable = name->VariableHere(context)) {
        const Op op = _kind == Kind::Increment ? Op::Add : Op::Subtract;
        return name->Store(*variable, TypeConversions::Operation(variable->currentValue, Value::Int32(1), op));
      }
    }
  }
  Value value = expression->Evaluate(context);
  switch (_kind) {
    case Kind::Negate: return TypeConversions::Operation(Value::Int32(0), value, Op::Subtract);
    case Kind::Not: return Value::Boolean(!StandardConversions::ToBoolean(value));
    case Kind::Complement: return Value::Int64(~StandardConversions::ToInt64(value));
    case Kind::Increment: return expression->Set(TypeConversions::Operation(value, Value::Int32(1), Op::Add), context);
    case Kind::Decrement: return expression->Set(TypeConversions::Operation(value, Value::Int32(1), Op::Subtract), context);
    case Kind::Unknown: break;
  }
  throw ScriptError("Unknown unary operator " + operatorStr);
}

void UnaryOperatorNode::Resolve(ScopeResolver& resolver) { resolver.Visit(expression); }

}  // namespace ZibScript
