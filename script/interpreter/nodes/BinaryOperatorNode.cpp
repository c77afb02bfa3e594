#include "script/interpreter/nodes/BinaryOperatorNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/TypeNode.h"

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
      const bool a = expressionA->EvaluateCondition(context);
      if (a == (_kind == Kind::OrElse)) return Value::Boolean(a);
      if (!expressionB) throw ScriptError::NullReference();
      return Value::Boolean(expressionB->EvaluateCondition(context));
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
  if (BinaryOperatorNode* left = LeftLink()) return EvaluateChain(context, left);
  if (RightLiteral()) {
    // `i < 10`, `n - 1`: nothing runs between reading the variable and the operation, so a
    // number is used where it is, without a copy.
    if (IdentifierNode* name = _leftName.Of(expressionA))
      if (LocalVariable* variable = name->VariableHere(context); variable && variable->currentValue.IsScalar())
        return Apply(variable->currentValue, *_rightLiteral);
    return Apply(expressionA->Evaluate(context), *_rightLiteral);
  }
  Value a = expressionA->Evaluate(context);
  if (!expressionB) throw ScriptError::NullReference();
  Value b = expressionB->Evaluate(context);
  return Apply(a, b);
}

const Value* BinaryOperatorNode::RightLiteral() {
  if (expressionB.get() != _rightSeen) {
    _rightSeen = expressionB.get();
    auto* literal = dynamic_cast<LitteralNode*>(_rightSeen);
    _rightLiteral = literal ? &literal->value : nullptr;
  }
  return _rightLiteral;
}

bool BinaryOperatorNode::EvaluateCondition(ExecutionContext& context) {
  // `i < 10`: an integer variable against an integer literal cannot fail, so it needs
  // neither the error wrapper nor a boolean value.
  using Op = TypeConversions::Operator;
  if (_kind == Kind::Arithmetic && _operator >= Op::Equal && _operator <= Op::GreaterEqual && RightLiteral()) {
    IdentifierNode* name = _leftName.Of(expressionA);
    LocalVariable* variable = name ? name->VariableHere(context) : nullptr;
    int64_t x = 0, y = 0;
    if (variable && variable->currentValue.ReadInteger(x) && _rightLiteral->ReadInteger(y)) {
      switch (_operator) {
        case Op::Equal: return x == y;
        case Op::NotEqual: return x != y;
        case Op::Less: return x < y;
        case Op::Greater: return x > y;
        case Op::LessEqual: return x <= y;
        default: return x >= y;
      }
    }
  }
  return StandardConversions::ToBoolean(Evaluate(context));
}

Value BinaryOperatorNode::Apply(const Value& a, const Value& b) const {
  if (_operator == TypeConversions::Operator::Unknown) return TypeConversions::Operation(a, b, operatorStr);
  return TypeConversions::Operation(a, b, _operator);
}

BinaryOperatorNode* BinaryOperatorNode::LeftLink() {
  if (expressionA.get() != _leftSeen) {
    _leftSeen = expressionA.get();
    auto* left = dynamic_cast<BinaryOperatorNode*>(_leftSeen);
    _leftLink = left && left->_kind == Kind::Arithmetic ? left : nullptr;
  }
  return _leftLink;
}

Value BinaryOperatorNode::EvaluateChain(ExecutionContext& context, BinaryOperatorNode* left) {
  // chain[0] is this node, each next one the left operand of the one before.
  std::vector<BinaryOperatorNode*> chain{this, left};
  while (BinaryOperatorNode* next = chain.back()->LeftLink()) chain.push_back(next);
  size_t at = chain.size() - 1;
  try {
    BinaryOperatorNode* deepest = chain.back();
    if (!deepest->expressionA) throw ScriptError::NullReference();
    Value value = deepest->expressionA->Evaluate(context);
    for (;; --at) {
      BinaryOperatorNode* node = chain[at];
      if (!node->expressionB) throw ScriptError::NullReference();
      value = node->Apply(value, node->expressionB->Evaluate(context));
      if (at == 0) return value;
    }
  } catch (...) {
    // What each node's own evaluation would have logged on the way out, this one's aside.
    for (; at > 0; --at) chain[at]->LogEvaluateError();
    throw;
  }
}

void BinaryOperatorNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(expressionA);
  resolver.Visit(expressionB);
}

}  // namespace ZibScript
