#include "script/interpreter/nodes/LocalVariableDefinition.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value LocalVariableDefinition::_Evaluate(ExecutionContext& context) {
  Value value;
  if (initializer)
    value = TypeConversions::ConvertType(initializer->Evaluate(context), variableType);
  else if (variableType && variableType->IsValueType())
    value = variableType->CreateDefault();
  if (_slot < 0 || !context.DeclareSlot(_slot, variableType, value)) context.DeclareVariable(LocalVariable(identifier, variableType, value));
  return Value();
}

void LocalVariableDefinition::Resolve(ScopeResolver& resolver) {
  _slot = resolver.Declare(identifier);
  resolver.Visit(initializer);
}

}  // namespace ZibScript
