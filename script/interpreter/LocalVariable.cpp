#include "script/interpreter/LocalVariable.h"

#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

LocalVariable::LocalVariable(std::string identifier_, const Type* variableType_, const Value& value)
    : variableType(variableType_), identifier(std::move(identifier_)) {
  SetValue(value);
}

void LocalVariable::SetValue(const Value& value) {
  if (!value.GetBox()) {
    currentValue = value;  // null, or held in place: never a structure
    return;
  }
  if (!value.IsNull() && TypeConversions::isStruct(value.GetType())) {
    // Reuses the variable's box when it already holds this type, so holders of it see the change.
    Value box = (!currentValue.IsNull() && currentValue.GetType() == value.GetType())
                    ? currentValue
                    : Value();
    currentValue = TypeConversions::ShallowCopyValues(value, box);
    return;
  }
  currentValue = value;
}

}  // namespace ZibScript
