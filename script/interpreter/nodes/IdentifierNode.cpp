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

bool IsRootName(const std::string& name) { return !name.empty() && name[0] == '$'; }

}  // namespace

Value IdentifierNode::FindSceneObject() const {
  Value found = FindScene(!name.empty() && name[0] == '@' ? name.substr(1) : name);
  if (found.IsNull()) throw ScriptError(INVALID_SCENE_PATH + name);
  return found;
}

Value IdentifierNode::_Evaluate(ExecutionContext& context) {
  if ((!name.empty() && name[0] == '@') || name.find('/') != std::string::npos) return FindSceneObject();
  if (IsRootName(name)) {
    LocalVariable* variable = context.Top().GetVariable(name);
    return variable ? variable->currentValue : Value();
  }
  if (LocalVariable* variable = context.GetVariable(name)) return variable->currentValue;
  if (const Type* type = TypeConversions::ResolveType(name)) return Value::TypeObject(type);
  Value sceneObject = FindScene(name);
  if (!sceneObject.IsNull()) return sceneObject;
  throw ScriptError("Invalid identifier " + name);
}

Value IdentifierNode::_Set(const Value& value, ExecutionContext& context) {
  LocalVariable* variable = nullptr;
  if (IsRootName(name)) {
    ExecutionContext& top = context.Top();
    variable = top.GetVariable(name);
    if (!variable) {
      top.DeclareVariable(LocalVariable(name, Registry::Instance().Builtin().object, value));
      return value;
    }
  } else {
    variable = context.GetVariable(name);
    if (!variable) throw ScriptError("Cannot set " + name);
  }
  Value converted = TypeConversions::ConvertType(value, variable->variableType);
  variable->SetValue(converted);
  return converted;
}

}  // namespace ZibScript
