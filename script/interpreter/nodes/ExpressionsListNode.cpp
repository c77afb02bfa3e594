#include "script/interpreter/nodes/ExpressionsListNode.h"

#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Value ExpressionsListNode::_Evaluate(ExecutionContext&) { throw ScriptError::NotImplemented(); }

}  // namespace ZibScript
