#include "script/interpreter/nodes/ExpressionsListNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Value ExpressionsListNode::_Evaluate(ExecutionContext&) { throw ScriptError::NotImplemented(); }

void ExpressionsListNode::Resolve(ScopeResolver& resolver) { resolver.Visit(expressions); }

}  // namespace ZibScript
