/*
 * Supplies the shared behaviour of script tree nodes: wrappers around evaluation and assignment,
 * error logging, text helpers and deletion. EvaluateDeep and Set call the _Evaluate and _Set
 * hooks, whose defaults throw, and they log a failure before passing it on. Deletion goes through
 * a queue kept per thread, so long chains of nodes do not use up the stack.
 */
#include "script/interpreter/ASTNode.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

namespace {
// Nodes waiting to be deleted while a deletion is under way on this thread.
thread_local ASTNode* pendingDeletes = nullptr;
thread_local bool deleting = false;
}  // namespace

// With A owning B and B owning C through this deleter, deleting A only queues B; the loop then
// deletes B, which queues C, and goes round again. Destructors never nest deeper than one node.
void NodeDeleter::operator()(ASTNode* node) const {
  if (!node) return;
  if (deleting) {
    // A child of the node being deleted: later, from the loop below, not by recursion.
    node->_nextToDelete = pendingDeletes;
    pendingDeletes = node;
    return;
  }
  deleting = true;
  delete node;
  while (ASTNode* next = pendingDeletes) {
    // The link lives inside the node, so it is read before the delete, which may also push new
    // nodes onto the list.
    pendingDeletes = next->_nextToDelete;
    delete next;
  }
  deleting = false;
}

Value ASTNode::_Evaluate(ExecutionContext&) { throw ScriptError("Cannot evaluate " + FullClassName()); }

Value ASTNode::_Set(const Value&, ExecutionContext&) { throw ScriptError("Cannot set " + FullClassName()); }

void ASTNode::Resolve(ScopeResolver&) {}

Value ASTNode::EvaluateCallee(ExecutionContext& context, Callee&) { return Evaluate(context); }

bool ASTNode::EvaluateCondition(ExecutionContext& context) { return StandardConversions::ToBoolean(Evaluate(context)); }

Value ASTNode::EvaluateDeep(ExecutionContext& context) {
  // Without an active run the evaluation starts again inside one, through Evaluate.
  if (!ScriptRun::Active()) return ScriptRun::Run([&] { return Evaluate(context); });
  try {
    // Inside the try, so that an exception from Deepen is logged like one from the node.
    ScriptRun::Deepen();
    return _Evaluate(context);
  } catch (...) {
    LogEvaluateError();
    throw;
  }
}

Value ASTNode::Set(const Value& value, ExecutionContext& context) {
  // Unlike EvaluateDeep, assignment turns to ScriptRun only when the stack is low.
  if (ScriptRun::StackLow() && !ScriptRun::Active()) return ScriptRun::Run([&] { return Set(value, context); });
  try {
    if (ScriptRun::StackLow()) ScriptRun::Deepen();
    return _Set(value, context);
  } catch (...) {
    LogSetError();
    throw;
  }
}

void ASTNode::LogEvaluateError() const {
  logError(engine::Format("Script error at line {0} Evaluating {1}", _lineNumber, ClassName()));
}

void ASTNode::LogSetError() const { logError(engine::Format("Script error at line {0} Setting {1}", _lineNumber, ClassName())); }

void ASTNode::logError(const std::string& text) const {
  // A muted node returns before ErrorLine is asked.
  if (MuteErrors() || !ScriptRun::ErrorLine()) return;
  std::optional<std::string> context = ErrorContext();
  engine::Log::Error(context && !context->empty() ? text + " : " + *context : text);
}

std::string ASTNode::SafeTostring(const Value& value, const std::string& defaultText) {
  return value.IsNull() ? defaultText : value.ToString();
}

std::string ASTNode::TypeList(const std::vector<Value>& values) {
  std::string text = "(";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) text += ", ";
    const Type* t = values[i].GetType();
    text += t ? t->FullName() : "null";
  }
  return text + ")";
}

std::string ASTNode::ToStringList(const std::vector<Value>& values) {
  std::string text = "(";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + SafeTostring(values[i], "null");
  return text + ")";
}

std::string ASTNode::ToStringList(const std::vector<const Type*>& types) {
  std::string text = "(";
  for (size_t i = 0; i < types.size(); ++i) text += (i ? ", " : "") + (types[i] ? types[i]->FullName() : std::string("null"));
  return text + ")";
}

}  // namespace ZibScript
