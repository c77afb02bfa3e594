#include "script/interpreter/nodes/LoopNode.h"

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"

namespace ZibScript {

bool LoopNode::Condition(ExecutionContext& frame) {
  if (!condition) throw ScriptError::NullReference();
  return condition->EvaluateCondition(frame);
}

bool LoopNode::Body(ExecutionContext& frame) {
  ScriptRun::Step();
  if (statements) statements->Evaluate(frame);
  const bool stop = frame.BreakFlag();
  frame.ResumeLoop();
  return stop;
}

Value LoopNode::_Evaluate(ExecutionContext& context) {
  ExecutionContext frame(context, true, false, &_layout);
  switch (loopType) {
    case LoopType::WhileLoop:
      while (Condition(frame))
        if (Body(frame)) break;
      break;
    case LoopType::ForLoop:
      if (initialization) initialization->Evaluate(frame);
      while (Condition(frame)) {
        if (Body(frame)) break;
        if (increment) increment->Evaluate(frame);
      }
      break;
    case LoopType::DoWhileLoop:
      do {
        if (Body(frame)) break;
      } while (Condition(frame));
      break;
  }
  return Value();
}

void LoopNode::Resolve(ScopeResolver& resolver) {
  resolver.EnterScope(_layout);
  resolver.Visit(initialization);
  resolver.Visit(condition);
  resolver.Visit(increment);
  resolver.Visit(statements);
  resolver.LeaveScope();
}

}  // namespace ZibScript
