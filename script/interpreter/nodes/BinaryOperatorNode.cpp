#include "script/interpreter/nodes/BinaryOperatorNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/TypeNode.h"

namespace ZibScript {

const Type* BinaryOperatorNode::TestedType() const {
  auto* type = dynamic_cast<TypeNode*>(expressionB.get());
  if (!type) throw ScriptError::NullReference();
  return type->baseType;
}

Value BinaryOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expressionA) throw ScriptError::NullReference();
  if (operatorStr == "&&" || operatorStr == "||") {
    const bool a = StandardConversions::ToBoolean(expressionA->Evaluate(context));
    if (a == (operatorStr == "||")) return Value::Boolean(a);
    if (!expressionB) throw ScriptError::NullReference();
    return Value::Boolean(StandardConversions::ToBoolean(expressionB->Evaluate(context)));
  }
  if (operatorStr == "is" || operatorStr == "as") {
    Value a = expressionA->Evaluate(context);
    const Type* type = TestedType();
    const int score = TypeConversions::ConversionScore(a.GetType(), type);
    if (operatorStr == "is") return Value::Boolean(score < 6);
    return score > 5 ? Value() : TypeConversions::ConvertType(a, type);
  }
  Value a = expressionA->Evaluate(context);
  if (!expressionB) throw ScriptError::NullReference();
  Value b = expressionB->Evaluate(context);
  return TypeConversions::Operation(a, b, operatorStr);
}

}  // namespace ZibScript
