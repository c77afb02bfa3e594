#include "script/interpreter/nodes/ReturnNode.h"

namespace ZibScript {

Value ReturnNode::_Evaluate(ExecutionContext& context) {
  context.Return(returnValue ? returnValue->Evaluate(context) : Value());
  return Value();
}

}  // namespace ZibScript
