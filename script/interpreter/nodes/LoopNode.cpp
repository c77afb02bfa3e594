#include "script/interpreter/nodes/LoopNode.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"

namespace ZibScript {

bool LoopNode::Condition(ExecutionContext& frame) {
  if (!condition) throw ScriptError::NullReference();
  return StandardConversions::ToBoolean(condition->Evaluate(frame));
}

bool LoopNode::Body(ExecutionContext& frame) {
  if (statements) statements->Evaluate(frame);
  const bool stop = frame.BreakFlag();
  frame.ResumeLoop();
  return stop;
}

Value LoopNode::_Evaluate(ExecutionContext& context) {
  auto frame = context.CreateSubContext(true, false);
  switch (loopType) {
    case LoopType::WhileLoop:
      while (Condition(*frame))
        if (Body(*frame)) break;
      break;
    case LoopType::ForLoop:
      if (initialization) initialization->Evaluate(*frame);
      while (Condition(*frame)) {
        if (Body(*frame)) break;
        if (increment) increment->Evaluate(*frame);
      }
      break;
    case LoopType::DoWhileLoop:
      do {
        if (Body(*frame)) break;
      } while (Condition(*frame));
      break;
  }
  return Value();
}

}  // namespace ZibScript
