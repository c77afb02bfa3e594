#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expression) throw ScriptError::NullReference();
  Value value = expression->Evaluate(context);
  if (_step != 0) {
    using Op = TypeConversions::Operator;
    expression->Set(TypeConversions::Operation(value, Value::Int32(1), _step > 0 ? Op::Add : Op::Subtract), context);
  }
  return value;
}

}  // namespace ZibScript
