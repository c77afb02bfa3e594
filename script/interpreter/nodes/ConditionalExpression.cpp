#include "script/interpreter/nodes/ConditionalExpression.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"

namespace ZibScript {

Value ConditionalExpression::_Evaluate(ExecutionContext& context) {
  if (!condition) throw ScriptError::NullReference();
  NodePtr& chosen = condition->EvaluateCondition(context) ? trueExpression : falseExpression;
  if (!chosen) throw ScriptError::NullReference();
  return chosen->Evaluate(context);
}

void ConditionalExpression::Resolve(ScopeResolver& resolver) {
  resolver.Visit(condition);
  resolver.Visit(trueExpression);
  resolver.Visit(falseExpression);
}

}  // namespace ZibScript
