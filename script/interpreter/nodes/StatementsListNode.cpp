#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/nodes/StatementsListNode.h"

namespace ZibScript {

Value StatementsListNode::_Evaluate(ExecutionContext& context) {
  for (const NodePtr& statement : statements) {
    if (!statement) continue;
    statement->Evaluate(context);
    if (context.NeedBreak()) break;
  }
  return Value();
}

void StatementsListNode::Resolve(ScopeResolver& resolver) { resolver.Visit(statements); }

}  // namespace ZibScript
