#include "script/interpreter/nodes/BinaryOperatorNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/ScopeResolver.h"

namespace ZibScript {

BinaryOperatorNode::BinaryOperatorNode(std::string operatorStr_, NodePtr expressionA_, NodePtr expressionB_, int lineNumber)
    : ASTNode(lineNumber), operatorStr(std::move(operatorStr_)), expressionA(std::move(expressionA_)), expressionB(std::move(expressionB_)) {
  if (operatorStr == "&&") _kind = Kind::AndAlso;
  else if (operatorStr == "||") _kind = Kind::OrElse;
  else if (operatorStr == "is") _kind = Kind::Is;
  else if (operatorStr == "as") _kind = Kind::As;
  else if (operatorStr == "??") _kind = Kind::Coalesce;
  else _operator = TypeConversions::ParseOperator(operatorStr);
}

const Type* BinaryOperatorNode::TestedType() const {
  auto* type = dynamic_cast<TypeNode*>(expressionB.get());
  if (!type) throw ScriptError::NullReference();
  return type->baseType;
}

Value BinaryOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expressionA) throw ScriptError::NullReference();
  switch (_kind) {
    case Kind::AndAlso:
    case Kind::OrElse: {
      const bool a = StandardConversions::ToBoolean(expressionA->Evaluate(context));
      if (a == (_kind == Kind::OrElse)) return Value::Boolean(a);
      if (!expressionB) throw ScriptError::NullReference();
      return Value::Boolean(StandardConversions::ToBoolean(expressionB->Evaluate(context)));
    }
    case Kind::Is:
    case Kind::As: {
      Value a = expressionA->Evaluate(context);
      const Type* type = TestedType();
      const int score = TypeConversions::ConversionScore(a.GetType(), type);
      if (_kind == Kind::Is) return Value::Boolean(score < 6);
      return score > 5 ? Value() : TypeConversions::ConvertType(a, type);
    }
    case Kind::Coalesce: {
      Value a = expressionA->Evaluate(context);
      if (!a.IsNull()) return a;
      if (!expressionB) throw ScriptError::NullReference();
      return expressionB->Evaluate(context);
    }
    case Kind::Arithmetic: break;
  }
  Value a = expressionA->Evaluate(context);
  if (!expressionB) throw ScriptError::NullReference();
  Value b = expressionB->Evaluate(context);
  if (_operator == TypeConversions::Operator::Unknown) return TypeConversions::Operation(a, b, operatorStr);
  return TypeConversions::Operation(a, b, _operator);
}

void BinaryOperatorNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(expressionA);
  resolver.Visit(expressionB);
}

}  // namespace ZibScript
