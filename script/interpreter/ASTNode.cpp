#include "script/interpreter/ASTNode.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

Value ASTNode::_Evaluate(ExecutionContext&) { throw ScriptError("Cannot evaluate " + FullClassName()); }

Value ASTNode::_Set(const Value&, ExecutionContext&) { throw ScriptError("Cannot set " + FullClassName()); }

Value ASTNode::Evaluate(ExecutionContext& context) {
  try {
    return _Evaluate(context);
  } catch (...) {
    logError(engine::Format("Script error at line {0} Evaluating {1}", _lineNumber, ClassName()));
    throw;
  }
}

Value ASTNode::Set(const Value& value, ExecutionContext& context) {
  try {
    return _Set(value, context);
  } catch (...) {
    logError(engine::Format("Script error at line {0} Setting {1}", _lineNumber, ClassName()));
    throw;
  }
}

void ASTNode::logError(const std::string& text) const {
  if (MuteErrors()) return;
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
