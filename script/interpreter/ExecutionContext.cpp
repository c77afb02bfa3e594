/*
 * Keeps script variables and the flags raised by break, continue and return, frame by frame. A
 * child frame points to its parent, takes over its root and script context, and gets one slot per
 * name in its layout. Lookups go from the inner frame outwards, trying declared slots before
 * variables kept by name. Flow control only marks frames, from the current one up to the nearest
 * loop or call frame, so whatever runs the statements of a frame has to test the flags and stop.
 */
#include "script/interpreter/ExecutionContext.h"

#include <atomic>
#include <new>

namespace ZibScript {

int ScopeLayout::Find(const std::string& name) const {
  for (size_t i = 0; i < _names.size(); ++i)
    if (_names[i] == name) return static_cast<int>(i);
  return -1;
}

int ScopeLayout::Add(const std::string& name) {
  int found = Find(name);
  if (found >= 0) return found;
  _names.push_back(name);
  return static_cast<int>(_names.size()) - 1;
}

namespace {
// Starts at 1, so the 0 that child frames keep never equals a root's serial. Relaxed order is
// enough because only uniqueness matters.
std::atomic<uint64_t> nextSerial{1};
}  // namespace

ExecutionContext::ExecutionContext(ScriptContext* context)
    : _parentScriptContext(context), _serial(nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

ExecutionContext::ExecutionContext(ExecutionContext& parent, bool loop, bool call, const ScopeLayout* layout)
    : _parentContext(&parent),
      _root(parent._root),
      _loopContext(loop),
      _callContext(call),
      _parentScriptContext(parent._parentScriptContext),
      _layout(layout) {
  const int count = layout ? layout->Count() : 0;
  if (count == 0) return;
  // Up to four slots live inside the frame; a fifth name moves them all to the heap. The
  // destructor decides by the same limit whether to free memory, so the two tests must stay in
  // step.
  _slots = count <= INLINE_SLOTS ? reinterpret_cast<Slot*>(_inlineSlots)
                                 : static_cast<Slot*>(::operator new(sizeof(Slot) * static_cast<size_t>(count)));
  for (int i = 0; i < count; ++i) new (&_slots[i]) Slot();
  _slotCount = count;
}

ExecutionContext::~ExecutionContext() {
  for (int i = 0; i < _slotCount; ++i) _slots[i].~Slot();
  if (_slotCount > INLINE_SLOTS) ::operator delete(_slots);
}

std::unique_ptr<ExecutionContext> ExecutionContext::CreateSubContext(bool loop, bool call) {
  return std::make_unique<ExecutionContext>(*this, loop, call);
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

// Without a call frame on the way, each frame up to the root is marked and the value is not kept.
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

bool ExecutionContext::DeclareSlot(int slot, const Type* type, const Value& value) {
  // The unsigned cast covers negative slots too: -1, which Find gives for an unknown name, becomes
  // a huge number and is refused.
  if (static_cast<unsigned>(slot) >= static_cast<unsigned>(_slotCount)) return false;
  Slot& s = _slots[slot];
  // A new variable: a structure goes into a box of its own, not into the one of before.
  s.variable.variableType = type;
  s.variable.currentValue = Value();
  s.variable.SetValue(value);
  s.declared = true;
  return true;
}

LocalVariable* ExecutionContext::GetVariable(const std::string& identifier) {
  for (ExecutionContext* frame = this; frame; frame = frame->_parentContext) {
    for (int i = 0; i < frame->_slotCount; ++i) {
      Slot& s = frame->_slots[i];
      if (!s.declared || frame->_layout->Name(i) != identifier) continue;
      // DeclareSlot does not set the name, so it is filled in on the first lookup by name.
      if (s.variable.identifier.empty()) s.variable.identifier = identifier;
      return &s.variable;
    }
    if (!frame->_localVariables) continue;
    auto it = frame->_localVariables->find(identifier);
    if (it != frame->_localVariables->end()) return &it->second;
  }
  return nullptr;
}

}  // namespace ZibScript
