#include "script/interpreter/nodes/ConditionalNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"

namespace ZibScript {

Value ConditionalNode::_Evaluate(ExecutionContext& context) {
  if (!conditionExpression) throw ScriptError::NullReference();
  NodePtr& branch = StandardConversions::ToBoolean(conditionExpression->Evaluate(context)) ? thenStatement : elseStatement;
  if (!branch) return Value();
  auto frame = context.CreateSubContext(false, false);
  branch->Evaluate(*frame);
  return Value();
}

}  // namespace ZibScript
