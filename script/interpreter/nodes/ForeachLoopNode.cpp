#include "script/interpreter/nodes/ForeachLoopNode.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Value ForeachLoopNode::_Evaluate(ExecutionContext& context) {
  if (!localVariable || !collection) throw ScriptError::NullReference();
  ExecutionContext frame(context, true, false, &_layout);
  localVariable->Evaluate(frame);
  std::vector<Value> elements = Registry::Instance().Enumerate(collection->Evaluate(frame));
  LocalVariable* variable = frame.SlotVariable(localVariable->Slot());
  if (!variable) variable = frame.GetVariable(localVariable->identifier);
  if (!variable) throw ScriptError::NullReference();
  for (const Value& element : elements) {
    ScriptRun::Step();
    // Elements go in as they are: the declared type does not convert them.
    variable->SetValue(element);
    if (statements) statements->Evaluate(frame);
    const bool stop = frame.BreakFlag();
    frame.ResumeLoop();
    if (stop) break;
  }
  return Value();
}

void ForeachLoopNode::Resolve(ScopeResolver& resolver) {
  resolver.EnterScope(_layout);
  resolver.Visit(localVariable.get());
  resolver.Visit(collection);
  resolver.Visit(statements);
  resolver.LeaveScope();
}

}  // namespace ZibScript
