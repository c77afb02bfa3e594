#pragma once
// One frame of script variables with its flow-control state. Frames form a tree under the
// root frame of a ScriptContext; each is owned by the evaluation that made it.

#include <map>
#include <memory>
#include <string>

#include "script/interpreter/LocalVariable.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class ScriptContext;

class ExecutionContext {
 public:
  // A root frame of `context`.
  explicit ExecutionContext(ScriptContext* context);
  ExecutionContext(const ExecutionContext&) = delete;
  ExecutionContext& operator=(const ExecutionContext&) = delete;

  // Receiver recorded by the last member access of this frame that gave a method group.
  Value callerInstance;

  std::unique_ptr<ExecutionContext> CreateSubContext(bool loop, bool call);
  ExecutionContext& Top();
  ExecutionContext* Parent() const { return _parentContext; }
  ScriptContext* GetScriptContext() const { return _parentScriptContext; }
  bool IsLoopContext() const { return _loopContext; }
  bool IsCallContext() const { return _callContext; }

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

 private:
  ExecutionContext(ScriptContext* context, ExecutionContext* parent, bool loop, bool call);

  ExecutionContext* _parentContext = nullptr;
  std::unique_ptr<std::map<std::string, LocalVariable>> _localVariables;
  bool _loopContext = false;
  bool _callContext = false;
  ScriptContext* _parentScriptContext = nullptr;
  bool _break = false;
  bool _continue = false;
  Value _returnValue;
};

}  // namespace ZibScript
