#include "script/interpreter/nodes/LitteralNode.h"

namespace ZibScript {

Value LitteralNode::_Evaluate(ExecutionContext&) { return value; }

}  // namespace ZibScript
