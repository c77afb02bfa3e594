#include "script/interpreter/nodes/BreakNode.h"

namespace ZibScript {

Value BreakNode::_Evaluate(ExecutionContext& context) {
  context.Break();
  return Value();
}

}  // namespace ZibScript
