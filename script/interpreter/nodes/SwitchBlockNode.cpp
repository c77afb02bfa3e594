#include "script/interpreter/nodes/SwitchBlockNode.h"

#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Value SwitchBlockNode::_Evaluate(ExecutionContext& context) {
  if (!conditionExpression) throw ScriptError::NullReference();
  // A loop frame: break and continue inside a section end the switch only.
  auto frame = context.CreateSubContext(true, false);
  Value value = conditionExpression->Evaluate(*frame);
  bool fallThrough = false;
  for (const SwitchSection& section : sections) {
    if (!fallThrough && !section.CanEnter(value, *frame)) continue;
    if (!section.statements) throw ScriptError::NullReference();
    auto sectionFrame = frame->CreateSubContext(false, false);
    section.statements->Evaluate(*sectionFrame);
    if (frame->BreakFlag() || frame->ContinueFlag()) break;
    fallThrough = true;
  }
  return Value();
}

}  // namespace ZibScript
