#include "script/interpreter/nodes/NoOpNode.h"

namespace ZibScript {

Value NoOpNode::_Evaluate(ExecutionContext&) {
  return Value();
}

}  // namespace ZibScript
