#include "script/interpreter/nodes/MemberAccessNode.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/IndexerAccessNode.h"

namespace ZibScript {

namespace {

struct Receiver {
  Value value;
  const Type* searchType = nullptr;
  Value target;  // null for static access through a type
};

Receiver EvaluateReceiver(ASTNode& variable, ExecutionContext& context) {
  Receiver r;
  r.value = variable.Evaluate(context);
  if (r.value.IsNull()) throw ScriptError::NullReference();
  if (r.value.IsTypeObject()) {
    r.searchType = r.value.AsTypeObject();
    if (!r.searchType) throw ScriptError::NullReference();
  } else {
    r.searchType = r.value.GetType();
    r.target = r.value;
  }
  return r;
}

// Indexed properties are reached through IndexerAccessNode only.
const PropertyInfo* FindProperty(const Type* type, const std::string& name) {
  const PropertyInfo* property = type->GetProperty(name);
  return property && property->indexParameters.empty() ? property : nullptr;
}

}  // namespace

Value MemberAccessNode::_Evaluate(ExecutionContext& context) {
  if (!variable) throw ScriptError("Unresolved variable for member access " + name);
  Receiver r = EvaluateReceiver(*variable, context);
  if (const FieldInfo* field = r.searchType->GetField(name)) return field->GetValue(r.target);
  if (const PropertyInfo* property = FindProperty(r.searchType, name)) return property->GetValue(r.target);

  // Static methods declared on a base type are found through a derived type's name.
  std::shared_ptr<MethodDesc> group;
  for (const Type* type = r.searchType; type; type = type->BaseType()) {
    group = TypeConversions::ResolveMethod(type, name);
    if (group && !group->overloads.empty()) break;
  }
  if (group && !group->overloads.empty()) {
    context.callerInstance = r.target;
    return TypeConversions::MethodGroupValue(group);
  }

  const Registry& registry = Registry::Instance();
  if (registry.isSceneObject && registry.getComponentByTypeName && registry.isSceneObject(r.value))
    return registry.getComponentByTypeName(r.value, name);
  throw ScriptError("Invalid Member " + name + " on " + r.searchType->FullName());
}

Value MemberAccessNode::_Set(const Value& value, ExecutionContext& context) {
  if (!variable) throw ScriptError("Unresolved variable for member access " + name);
  Receiver r = EvaluateReceiver(*variable, context);
  Value converted;
  if (const FieldInfo* field = r.searchType->GetField(name)) {
    converted = TypeConversions::ConvertType(value, field->fieldType);
    field->SetValue(r.target, converted);
  } else if (const PropertyInfo* property = FindProperty(r.searchType, name)) {
    converted = TypeConversions::ConvertType(value, property->propertyType);
    property->SetValue(r.target, converted);
  } else {
    throw ScriptError("Cannot set member " + name + " of " + r.searchType->FullName());
  }
  WriteBackStruct(r.value);
  return converted;
}

void MemberAccessNode::WriteBackStruct(const Value& receiver) {
  auto* indexer = dynamic_cast<IndexerAccessNode*>(variable.get());
  if (indexer && TypeConversions::isStruct(receiver.GetType())) indexer->SetBack(receiver);
}

std::optional<std::string> MemberAccessNode::ErrorContext() const {
  std::string text = name.empty() ? std::string("(null)") : name;
  if (genericParametters && !genericParametters->empty()) {
    text += "<";
    for (size_t i = 0; i < genericParametters->size(); ++i) {
      const Type* type = (*genericParametters)[i];
      text += (i ? ", " : "") + (type ? type->FullName() : std::string("null"));
    }
    text += ">";
  }
  return text;
}

}  // namespace ZibScript
