#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expression) throw ScriptError::NullReference();
  using Op = TypeConversions::Operator;
  const Op op = _step > 0 ? Op::Add : Op::Subtract;
  if (IdentifierNode* name = _step != 0 ? _name.Of(expression) : nullptr) {
    if (LocalVariable* variable = name->VariableHere(context)) {
      Value value = variable->currentValue;
      int64_t x = 0;
      if (value.ReadInteger(x) && IdentifierNode::StoreInteger(*variable, static_cast<int64_t>(static_cast<uint64_t>(x) + static_cast<uint64_t>(_step))))
        return value;
      name->Store(*variable, TypeConversions::Operation(value, Value::Int32(1), op));
      return value;
    }
  }
  Value value = expression->Evaluate(context);
  if (_step != 0) expression->Set(TypeConversions::Operation(value, Value::Int32(1), op), context);
  return value;
}

void PostOperatorNode::Resolve(ScopeResolver& resolver) { resolver.Visit(expression); }

}  // namespace ZibScript
