#include "script/interpreter/ExecutionContext.h"

namespace ZibScript {

ExecutionContext::ExecutionContext(ScriptContext* context) : _parentScriptContext(context) {}

ExecutionContext::ExecutionContext(ScriptContext* context, ExecutionContext* parent, bool loop, bool call)
    : _parentContext(parent), _loopContext(loop), _callContext(call), _parentScriptContext(context) {}

std::unique_ptr<ExecutionContext> ExecutionContext::CreateSubContext(bool loop, bool call) {
  return std::unique_ptr<ExecutionContext>(new ExecutionContext(_parentScriptContext, this, loop, call));
}

ExecutionContext& ExecutionContext::Top() {
  ExecutionContext* frame = this;
  while (frame->_parentContext) frame = frame->_parentContext;
  return *frame;
}

void ExecutionContext::Break() {
  for (ExecutionContext* frame = this; frame; frame = frame->_parentContext) {
    frame->_break = true;
    if (frame->_loopContext) break;
  }
}

void ExecutionContext::Continue() {
  for (ExecutionContext* frame = this; frame; frame = frame->_parentContext) {
    frame->_continue = true;
    if (frame->_loopContext) break;
  }
}

void ExecutionContext::Return(const Value& value) {
  for (ExecutionContext* frame = this; frame; frame = frame->_parentContext) {
    frame->_break = true;
    if (frame->_callContext) {
      frame->_returnValue = value;
      break;
    }
  }
}

void ExecutionContext::ResetFlowControl() {
  _break = false;
  _continue = false;
  _returnValue = Value();
}

void ExecutionContext::DeclareVariable(const LocalVariable& variable) {
  ExecutionContext& target = (!variable.identifier.empty() && variable.identifier[0] == '$') ? Top() : *this;
  if (!target._localVariables) target._localVariables = std::make_unique<std::map<std::string, LocalVariable>>();
  target._localVariables->insert_or_assign(variable.identifier, variable);
}

LocalVariable* ExecutionContext::GetVariable(const std::string& identifier) {
  for (ExecutionContext* frame = this; frame; frame = frame->_parentContext) {
    if (!frame->_localVariables) continue;
    auto it = frame->_localVariables->find(identifier);
    if (it != frame->_localVariables->end()) return &it->second;
  }
  return nullptr;
}

}  // namespace ZibScript
