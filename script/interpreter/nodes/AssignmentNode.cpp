#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

Value AssignmentNode::_Evaluate(ExecutionContext& context) {
  if (!variable || !expression) throw ScriptError::NullReference();
  Value value = expression->Evaluate(context);
  if (operatorStr == "=") return variable->Set(value, context);
  if (operatorStr == "+=" || operatorStr == "-=" || operatorStr == "*=" || operatorStr == "/=" || operatorStr == "&=" ||
      operatorStr == "|=") {
    // The target is read and then written: its receiver and indices are evaluated twice.
    Value current = variable->Evaluate(context);
    Value result = TypeConversions::Operation(current, value, operatorStr.substr(0, operatorStr.size() - 1));
    return variable->Set(result, context);
  }
  throw ScriptError("Unhandled operator " + operatorStr);
}

}  // namespace ZibScript
