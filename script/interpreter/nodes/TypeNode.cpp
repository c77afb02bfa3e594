#include "script/interpreter/nodes/TypeNode.h"

namespace ZibScript {

Value TypeNode::_Evaluate(ExecutionContext&) { return Value::TypeObject(baseType); }

}  // namespace ZibScript
