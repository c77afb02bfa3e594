#include "script/interpreter/nodes/ContinueNode.h"

namespace ZibScript {

Value ContinueNode::_Evaluate(ExecutionContext& context) {
  context.Continue();
  return Value();
}

}  // namespace ZibScript
