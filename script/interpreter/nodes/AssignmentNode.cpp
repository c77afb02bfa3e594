#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

AssignmentNode::AssignmentNode(std::string operatorStr_, NodePtr variable_, NodePtr expression_, int lineNumber)
    : ASTNode(lineNumber), operatorStr(std::move(operatorStr_)), variable(std::move(variable_)), expression(std::move(expression_)) {
  if (operatorStr == "=") {
    _kind = Kind::Plain;
  } else if (operatorStr == "+=" || operatorStr == "-=" || operatorStr == "*=" || operatorStr == "/=" || operatorStr == "&=" ||
             operatorStr == "|=") {
    _kind = Kind::Compound;
    _operator = TypeConversions::ParseOperator(operatorStr.substr(0, operatorStr.size() - 1));
  }
}

Value AssignmentNode::_Evaluate(ExecutionContext& context) {
  if (!variable || !expression) throw ScriptError::NullReference();
  Value value = expression->Evaluate(context);
  if (_kind != Kind::Unhandled) {
    if (IdentifierNode* name = _name.Of(variable)) {
      if (LocalVariable* target = name->VariableHere(context)) {
        if (_kind == Kind::Plain) return name->Store(*target, value);
        int64_t x = 0, y = 0;
        if ((_operator == TypeConversions::Operator::Add || _operator == TypeConversions::Operator::Subtract) &&
            target->currentValue.ReadInteger(x) && value.ReadInteger(y)) {
          const uint64_t result = _operator == TypeConversions::Operator::Add ? static_cast<uint64_t>(x) + static_cast<uint64_t>(y)
                                                                              : static_cast<uint64_t>(x) - static_cast<uint64_t>(y);
          if (IdentifierNode::StoreInteger(*target, static_cast<int64_t>(result))) return target->currentValue;
        }
        return name->Store(*target, TypeConversions::Operation(target->currentValue, value, _operator));
      }
    }
  }
  if (_kind == Kind::Plain) return variable->Set(value, context);
  if (_kind == Kind::Compound) {
    // The target is read and then written: its receiver and indices are evaluated twice.
    Value current = variable->Evaluate(context);
    return variable->Set(TypeConversions::Operation(current, value, _operator), context);
  }
  throw ScriptError("Unhandled operator " + operatorStr);
}

void AssignmentNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(variable);
  resolver.Visit(expression);
}

}  // namespace ZibScript
