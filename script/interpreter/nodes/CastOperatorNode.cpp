#include "script/interpreter/nodes/CastOperatorNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value CastOperatorNode::_Evaluate(ExecutionContext& context) {
  if (!expression) throw ScriptError::NullReference();
  return TypeConversions::ConvertType(expression->Evaluate(context), castType);
}

std::optional<std::string> CastOperatorNode::ErrorContext() const {
  return "CastType: " + (castType ? castType->FullName() : std::string("null"));
}

void CastOperatorNode::Resolve(ScopeResolver& resolver) { resolver.Visit(expression); }

}  // namespace ZibScript
