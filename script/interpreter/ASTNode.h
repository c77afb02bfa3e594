#pragma once
// The base of every syntax-tree node: evaluation and assignment through wrappers that log
// "Script error at line N Evaluating Kind" (or "Setting") on the way out of a failure and
// pass the same error on. The wrappers also keep each evaluation inside a script run
// (ScriptRun.h): one that starts outside any run starts one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/interpreter/ExecutionContext.h"
#include "script/interpreter/ScriptRun.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class MethodDesc;
class ScopeResolver;
class Type;
struct NodeDeleter;

class ASTNodeBase {
 public:
  virtual ~ASTNodeBase() = default;
  virtual Value _Evaluate(ExecutionContext& context) = 0;
  virtual Value _Set(const Value& value, ExecutionContext& context) = 0;
};

class ASTNode : public ASTNodeBase {
 public:
  // `lineNumber`: the line of the first token of the rule the node is built from.
  explicit ASTNode(int lineNumber = 0) : _lineNumber(lineNumber) {}

  int LineNumber() const { return _lineNumber; }
  void SetLineNumber(int lineNumber) { _lineNumber = lineNumber; }

  // The node kind's class name without namespace ("MethodCallNode").
  virtual std::string ClassName() const { return "ASTNode"; }
  std::string FullClassName() const { return "ZibScript." + ClassName(); }

  Value _Evaluate(ExecutionContext& context) override;
  Value _Set(const Value& value, ExecutionContext& context) override;
  virtual std::optional<std::string> ErrorContext() const { return std::nullopt; }
  virtual bool MuteErrors() const { return false; }
  virtual bool IsStatementsList() const { return false; }

  // Gives the node's variables their frame slots (ScopeResolver.h); nothing for a node
  // without children or names.
  virtual void Resolve(ScopeResolver& resolver);

  // What a method call needs of its callee: the value, or, for a member access that names
  // methods, the group without making a value of it. Same error handling as Evaluate.
  struct Callee {
    std::shared_ptr<MethodDesc> group;
    const std::vector<const Type*>* genericArguments = nullptr;
  };
  virtual Value EvaluateCallee(ExecutionContext& context, Callee& callee);

  // The value as a condition reads it: Evaluate, then the standard conversion to boolean
  // (whose failure is the reader's, not this node's). A comparison answers without making
  // the boolean value.
  virtual bool EvaluateCondition(ExecutionContext& context);

  Value Evaluate(ExecutionContext& context) {
    if (ScriptRun::StackLow()) [[unlikely]]
      return EvaluateDeep(context);
    try {
      return _Evaluate(context);
    } catch (...) {
      LogEvaluateError();
      throw;
    }
  }
  Value Set(const Value& value, ExecutionContext& context);
  void logError(const std::string& text) const;

  static std::string SafeTostring(const Value& value, const std::string& defaultText);
  // "(System.Int64, null)"
  static std::string TypeList(const std::vector<Value>& values);
  static std::string ToStringList(const std::vector<Value>& values);
  static std::string ToStringList(const std::vector<const Type*>& types);

 protected:
  void LogEvaluateError() const;
  void LogSetError() const;

  int _lineNumber;

 private:
  friend struct NodeDeleter;
  Value EvaluateDeep(ExecutionContext& context);

  ASTNode* _nextToDelete = nullptr;
};

}  // namespace ZibScript
