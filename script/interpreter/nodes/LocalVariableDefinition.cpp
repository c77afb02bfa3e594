#include "script/interpreter/nodes/LocalVariableDefinition.h"

#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value LocalVariableDefinition::_Evaluate(ExecutionContext& context) {
  Value value;
  if (initializer)
    value = TypeConversions::ConvertType(initializer->Evaluate(context), variableType);
  else if (variableType && variableType->IsValueType())
    value = variableType->CreateDefault();
  context.DeclareVariable(LocalVariable(identifier, variableType, value));
  return Value();
}

}  // namespace ZibScript
