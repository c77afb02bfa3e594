#include "script/interpreter/nodes/MemberAccessNode.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScopeResolver.h"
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

const MemberAccessNode::Members& MemberAccessNode::MembersOf(const Type* searchType) {
  if (_members.type == searchType) return _members;
  Members members;
  members.type = searchType;
  members.field = searchType->GetField(name);
  if (!members.field) members.property = FindProperty(searchType, name);
  if (!members.field && !members.property) {
    // Static methods declared on a base type are found through a derived type's name.
    for (const Type* type = searchType; type; type = type->BaseType()) {
      std::shared_ptr<MethodDesc> group = TypeConversions::ResolveMethod(type, name);
      if (group && !group->overloads.empty()) {
        members.group = std::move(group);
        break;
      }
    }
  }
  _members = std::move(members);
  return _members;
}

Value MemberAccessNode::Access(ExecutionContext& context, Callee* callee) {
  if (!variable) throw ScriptError("Unresolved variable for member access " + name);
  if (callee && genericParametters) callee->genericArguments = &*genericParametters;
  Receiver r = EvaluateReceiver(*variable, context);
  const Members& members = MembersOf(r.searchType);
  if (members.field) return members.field->GetValue(r.target);
  if (members.property) return members.property->GetValue(r.target);
  if (members.group) {
    context.callerInstance = r.target;
    if (callee) {
      callee->group = members.group;
      return Value();
    }
    return TypeConversions::MethodGroupValue(members.group);
  }

  const Registry& registry = Registry::Instance();
  if (registry.isSceneObject && registry.getComponentByTypeName && registry.isSceneObject(r.value))
    return registry.getComponentByTypeName(r.value, name);
  throw ScriptError("Invalid Member " + name + " on " + r.searchType->FullName());
}

Value MemberAccessNode::_Evaluate(ExecutionContext& context) { return Access(context, nullptr); }

Value MemberAccessNode::EvaluateCallee(ExecutionContext& context, Callee& callee) {
  if (ScriptRun::StackLow() && !ScriptRun::Active()) return ScriptRun::Run([&] { return EvaluateCallee(context, callee); });
  try {
    if (ScriptRun::StackLow()) ScriptRun::Deepen();
    return Access(context, &callee);
  } catch (...) {
    LogEvaluateError();
    throw;
  }
}

Value MemberAccessNode::_Set(const Value& value, ExecutionContext& context) {
  if (!variable) throw ScriptError("Unresolved variable for member access " + name);
  Receiver r = EvaluateReceiver(*variable, context);
  Value converted;
  const Members& members = MembersOf(r.searchType);
  if (const FieldInfo* field = members.field) {
    converted = TypeConversions::ConvertType(value, field->fieldType);
    field->SetValue(r.target, converted);
  } else if (const PropertyInfo* property = members.property) {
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

void MemberAccessNode::Resolve(ScopeResolver& resolver) { resolver.Visit(variable); }

}  // namespace ZibScript
