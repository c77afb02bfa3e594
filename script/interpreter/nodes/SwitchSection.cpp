#include "script/interpreter/nodes/SwitchSection.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

bool SwitchSection::CanEnter(const Value& value, ExecutionContext& frame) const {
  if (isDefault) return true;
  if (!label) throw ScriptError::NullReference();
  return StandardConversions::ToBoolean(TypeConversions::Operation(value, label->Evaluate(frame), TypeConversions::Operator::Equal));
}

}  // namespace ZibScript
