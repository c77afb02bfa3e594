#include "script/interpreter/nodes/UnaryOperatorNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value UnaryOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expression) throw ScriptError::NullReference();
  Value value = expression->Evaluate(context);
  if (operatorStr == "-") return TypeConversions::Operation(Value::Int32(0), value, "-");
  if (operatorStr == "!") return Value::Boolean(!StandardConversions::ToBoolean(value));
  if (operatorStr == "~") return Value::Int64(~StandardConversions::ToInt64(value));
  if (operatorStr == "++" || operatorStr == "--")
    return expression->Set(TypeConversions::Operation(value, Value::Int32(1), operatorStr == "++" ? "+" : "-"), context);
  throw ScriptError("Unknown unary operator " + operatorStr);
}

}  // namespace ZibScript
