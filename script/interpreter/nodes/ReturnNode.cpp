#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/nodes/ReturnNode.h"

namespace ZibScript {

Value ReturnNode::_Evaluate(ExecutionContext& context) {
  context.Return(returnValue ? returnValue->Evaluate(context) : Value());
  return Value();
}

void ReturnNode::Resolve(ScopeResolver& resolver) { resolver.Visit(returnValue); }

}  // namespace ZibScript
