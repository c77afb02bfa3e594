#pragma once
// One frame of script variables with its flow-control state. Frames form a tree under the
// root frame of a ScriptContext; each is owned by the evaluation that made it.
//
// A frame made for a construct of a built script has one slot per name the construct
// declares (its ScopeLayout, filled when the tree is built): a declaration fills its slot
// and a name is found in the slots the tree says may hold it, without a search by name. A
// slot is empty until its declaration runs, so names keep their meaning of a search from
// the frame outwards. The root frame, and frames of hand-made trees, keep variables by name.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/LocalVariable.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class ScriptContext;

// The names of the slots of one construct's frame, in slot order.
class ScopeLayout {
 public:
  int Find(const std::string& name) const;
  // The slot of the name, added at the end when new.
  int Add(const std::string& name);
  int Count() const { return static_cast<int>(_names.size()); }
  const std::string& Name(int slot) const { return _names[static_cast<size_t>(slot)]; }

 private:
  std::vector<std::string> _names;
};

class ExecutionContext {
 public:
  // A root frame of `context`.
  explicit ExecutionContext(ScriptContext* context);
  // A frame under `parent` with the slots of `layout` (none when null).
  ExecutionContext(ExecutionContext& parent, bool loop, bool call, const ScopeLayout* layout = nullptr);
  ~ExecutionContext();
  ExecutionContext(const ExecutionContext&) = delete;
  ExecutionContext& operator=(const ExecutionContext&) = delete;

  // Receiver recorded by the last member access of this frame that gave a method group.
  Value callerInstance;

  std::unique_ptr<ExecutionContext> CreateSubContext(bool loop, bool call);
  ExecutionContext& Top() { return *_root; }
  ExecutionContext* Parent() const { return _parentContext; }
  ScriptContext* GetScriptContext() const { return _parentScriptContext; }
  bool IsLoopContext() const { return _loopContext; }
  bool IsCallContext() const { return _callContext; }
  // Tells root frames apart for caches that outlive one (never reused within a process).
  uint64_t Serial() const { return _serial; }

  // `break` and `continue` travel up to and including the nearest loop frame; `return` sets
  // the break flag up to the nearest call frame, which keeps the value.
  void Break();
  void Continue();
  void Return(const Value& value);
  void ResumeLoop() { _continue = false; }
  bool NeedBreak() const { return _break || _continue; }
  bool BreakFlag() const { return _break; }
  bool ContinueFlag() const { return _continue; }
  const Value& ReturnValue() const { return _returnValue; }
  void ResetFlowControl();

  // Names beginning with "$" go to the root frame; a declaration replaces one of the same
  // name in the target frame and hides outer ones.
  void DeclareVariable(const LocalVariable& variable);
  // This frame, then each enclosing one; null when none has the name.
  LocalVariable* GetVariable(const std::string& identifier);

  // The variable of a slot, once its declaration ran (null before, and for a slot this
  // frame does not have).
  LocalVariable* SlotVariable(int slot) {
    if (static_cast<unsigned>(slot) >= static_cast<unsigned>(_slotCount)) return nullptr;
    Slot& s = _slots[slot];
    return s.declared ? &s.variable : nullptr;
  }
  // A declaration in a slot: a new variable in place of any earlier one. False when the
  // frame has no such slot.
  bool DeclareSlot(int slot, const Type* type, const Value& value);

 private:
  struct Slot {
    LocalVariable variable;
    bool declared = false;
  };
  static constexpr int INLINE_SLOTS = 4;

  ExecutionContext* _parentContext = nullptr;
  ExecutionContext* _root = this;
  std::unique_ptr<std::map<std::string, LocalVariable>> _localVariables;
  bool _loopContext = false;
  bool _callContext = false;
  bool _break = false;
  bool _continue = false;
  int _slotCount = 0;
  ScriptContext* _parentScriptContext = nullptr;
  Value _returnValue;
  const ScopeLayout* _layout = nullptr;
  Slot* _slots = nullptr;
  uint64_t _serial = 0;
  alignas(Slot) unsigned char _inlineSlots[INLINE_SLOTS * sizeof(Slot)];
};

}  // namespace ZibScript
