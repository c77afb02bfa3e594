#include "script/interpreter/nodes/ConditionalNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"

namespace ZibScript {

Value ConditionalNode::_Evaluate(ExecutionContext& context) {
  if (!conditionExpression) throw ScriptError::NullReference();
  const bool taken = conditionExpression->EvaluateCondition(context);
  NodePtr& branch = taken ? thenStatement : elseStatement;
  if (!branch) return Value();
  ExecutionContext frame(context, false, false, taken ? &_thenLayout : &_elseLayout);
  branch->Evaluate(frame);
  return Value();
}

void ConditionalNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(conditionExpression);
  resolver.EnterScope(_thenLayout);
  resolver.Visit(thenStatement);
  resolver.LeaveScope();
  resolver.EnterScope(_elseLayout);
  resolver.Visit(elseStatement);
  resolver.LeaveScope();
}

}  // namespace ZibScript
