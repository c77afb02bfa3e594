#include "script/interpreter/nodes/SwitchBlockNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Value SwitchBlockNode::_Evaluate(ExecutionContext& context) {
  if (!conditionExpression) throw ScriptError::NullReference();
  // A loop frame: break and continue inside a section end the switch only.
  ExecutionContext frame(context, true, false, &_layout);
  Value value = conditionExpression->Evaluate(frame);
  bool fallThrough = false;
  for (const SwitchSection& section : sections) {
    if (!fallThrough && !section.CanEnter(value, frame)) continue;
    if (!section.statements) throw ScriptError::NullReference();
    ExecutionContext sectionFrame(frame, false, false, &section.layout);
    section.statements->Evaluate(sectionFrame);
    if (frame.BreakFlag() || frame.ContinueFlag()) break;
    fallThrough = true;
  }
  return Value();
}

void SwitchBlockNode::Resolve(ScopeResolver& resolver) {
  resolver.EnterScope(_layout);
  resolver.Visit(conditionExpression);
  for (SwitchSection& section : sections) {
    resolver.Visit(section.label);
    resolver.EnterScope(section.layout);
    resolver.Visit(section.statements);
    resolver.LeaveScope();
  }
  resolver.LeaveScope();
}

}  // namespace ZibScript
