#include "script/interpreter/nodes/IdentifierNode.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

namespace {

Value FindScene(const std::string& path) {
  const auto& find = Registry::Instance().findSceneObject;
  return find ? find(path) : Value();
}

}  // namespace

IdentifierNode::IdentifierNode(std::string name_, int lineNumber) : ASTNode(lineNumber), name(std::move(name_)) {
  if ((!name.empty() && name[0] == '@') || name.find('/') != std::string::npos) _kind = Kind::ScenePath;
  else if (!name.empty() && name[0] == '$') _kind = Kind::RootVariable;
  else _kind = Kind::Variable;
}

void IdentifierNode::Resolve(ScopeResolver& resolver) {
  if (_kind == Kind::Variable && resolver.Binding()) _binding = resolver.Bind(name);
}

Value IdentifierNode::FindSceneObject() const {
  Value found = FindScene(!name.empty() && name[0] == '@' ? name.substr(1) : name);
  if (found.IsNull()) throw ScriptError(INVALID_SCENE_PATH + name);
  return found;
}

LocalVariable* IdentifierNode::FindByName(ExecutionContext& frame) {
  // Root frames keep their variables for good, so what was found there stays valid.
  if (frame.Parent()) return frame.GetVariable(name);
  if (_cachedRoot == frame.Serial()) return _cachedVariable;
  LocalVariable* variable = frame.GetVariable(name);
  if (variable) {
    _cachedRoot = frame.Serial();
    _cachedVariable = variable;
  }
  return variable;
}

ExecutionContext* IdentifierNode::FromCandidates(ExecutionContext& context) {
  ExecutionContext* frame = &context;
  int depth = 0;
  for (const NameBinding::Candidate& candidate : _binding.candidates) {
    for (; depth < candidate.depth && frame; ++depth) frame = frame->Parent();
    if (!frame) {
      _found = context.GetVariable(name);
      return nullptr;
    }
    if (LocalVariable* variable = frame->SlotVariable(candidate.slot)) {
      _found = variable;
      return nullptr;
    }
  }
  for (; depth < _binding.fallbackDepth && frame; ++depth) frame = frame->Parent();
  if (!frame) _found = context.GetVariable(name);
  return frame;
}

LocalVariable* IdentifierNode::FindUnbound(ExecutionContext& context) {
  if (_kind == Kind::RootVariable) return FindByName(context.Top());
  return context.GetVariable(name);
}

Value IdentifierNode::_Evaluate(ExecutionContext& context) {
  if (_kind == Kind::ScenePath) return FindSceneObject();
  if (LocalVariable* variable = FindVariable(context)) return variable->currentValue;
  if (_kind == Kind::RootVariable) return Value();
  if (const Type* type = TypeConversions::ResolveType(name)) return Value::TypeObject(type);
  Value sceneObject = FindScene(name);
  if (!sceneObject.IsNull()) return sceneObject;
  throw ScriptError("Invalid identifier " + name);
}

Value IdentifierNode::Store(LocalVariable& variable, const Value& value) {
  try {
    Value converted = TypeConversions::ConvertType(value, variable.variableType);
    variable.SetValue(converted);
    return converted;
  } catch (...) {
    LogSetError();
    throw;
  }
}

Value IdentifierNode::_Set(const Value& value, ExecutionContext& context) {
  LocalVariable* variable = FindVariable(context);
  if (!variable) {
    if (_kind != Kind::RootVariable) throw ScriptError("Cannot set " + name);
    context.Top().DeclareVariable(LocalVariable(name, Registry::Instance().Builtin().object, value));
    return value;
  }
  Value converted = TypeConversions::ConvertType(value, variable->variableType);
  variable->SetValue(converted);
  return converted;
}

}  // namespace ZibScript
