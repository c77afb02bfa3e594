#include "script/interpreter/nodes/ObjectCreationNode.h"

#include "script/interpreter/ArrayData.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"

namespace ZibScript {

namespace {

const NodeList& NestedList(const NodePtr& node) {
  auto* list = dynamic_cast<ExpressionsListNode*>(node.get());
  if (!list) throw ScriptError::NullReference();
  return list->expressions;
}

int ToLength(const Value& value) {
  return StandardConversions::ToInt32(TypeConversions::ConvertType(value, Registry::Instance().Builtin().int32));
}

}  // namespace

Value ObjectCreationNode::_Evaluate(ExecutionContext& context) {
  if (!objectType) throw ScriptError::NullReference();
  return objectType->IsArray() ? CreateArray(context) : CreateObject(context);
}

Value ObjectCreationNode::CreateArray(ExecutionContext& context) {
  const int rank = objectType->ArrayRank();
  const Type* elementType = objectType->ElementType();
  Registry& registry = Registry::Instance();
  std::vector<int> lengths;
  if (!arrayInitializer) {
    if (!arrayDimentions || static_cast<int>(arrayDimentions->size()) < rank) throw ScriptError::IndexOutOfRange();
    for (int d = 0; d < rank; ++d) {
      const NodePtr& dimension = (*arrayDimentions)[d];
      if (!dimension) throw ScriptError::NullReference();
      lengths.push_back(ToLength(dimension->Evaluate(context)));
    }
    return registry.CreateArray(elementType, lengths);
  }

  // The lengths come from the first list of each level.
  const NodeList* level = &*arrayInitializer;
  lengths.push_back(static_cast<int>(level->size()));
  for (int d = 1; d < rank; ++d) {
    if (level->empty()) throw ScriptError::IndexOutOfRange();
    level = &NestedList(level->front());
    lengths.push_back(static_cast<int>(level->size()));
  }
  Value array = registry.CreateArray(elementType, lengths);
  ArrayData& data = *static_cast<ArrayData*>(array.Data());
  if (data.Length() == 0) return array;

  // Index 0 varies fastest, then the last index, then the one before it, down to index 1.
  std::vector<int> index(rank, 0);
  while (true) {
    const NodePtr* element = &(*arrayInitializer)[index[0]];
    for (int d = 1; d < rank; ++d) {
      const NodeList& nested = NestedList(*element);
      if (index[d] >= static_cast<int>(nested.size())) throw ScriptError::IndexOutOfRange();
      element = &nested[index[d]];
    }
    if (!*element) throw ScriptError::NullReference();
    data.SetValue(index, TypeConversions::ConvertType((*element)->Evaluate(context), elementType));

    if (++index[0] < lengths[0]) continue;
    index[0] = 0;
    int d = rank - 1;
    for (; d >= 1; --d) {
      if (++index[d] < lengths[d]) break;
      index[d] = 0;
    }
    if (d < 1) break;
  }
  return array;
}

Value ObjectCreationNode::CreateObject(ExecutionContext& context) {
  Args arguments;
  if (parametters) {
    for (const NodePtr& parameter : *parametters) {
      if (!parameter) throw ScriptError::NullReference();
      arguments.push_back(parameter->Evaluate(context));
    }
  }
  Value created;
  if (!arguments.empty()) {
    std::vector<const Type*> types = TypeConversions::GetTypes(arguments);
    const ConstructorInfo* constructor = TypeConversions::ResolveConstructor(objectType, types);
    if (!constructor) throw ScriptError("Unresolved constructor " + objectType->FullName() + ToStringList(types));
    Args callArguments;
    for (size_t i = 0; i < constructor->parameters.size(); ++i)
      callArguments.push_back(i < arguments.size() ? TypeConversions::ConvertType(arguments[i], constructor->parameters[i].type)
                                                   : constructor->parameters[i].defaultValue);
    created = constructor->Invoke(std::move(callArguments));
  } else {
    created = objectType->CreateDefault();
  }

  if (arrayInitializer) {
    const Type* type = created.GetType();
    if (!type || type->GenericTypeArguments().empty())
      throw ScriptError("Cannot add elements to a " + objectType->FullName(), ScriptErrorKind::Argument);
    const Type* elementType = type->GenericTypeArguments().front();
    Registry& registry = Registry::Instance();
    for (const NodePtr& element : *arrayInitializer) {
      if (!element) throw ScriptError::NullReference();
      registry.Append(created, TypeConversions::ConvertType(element->Evaluate(context), elementType));
    }
  }
  return created;
}

std::optional<std::string> ObjectCreationNode::ErrorContext() const {
  std::string text = objectType ? objectType->FullName() : std::string("Unresolved Type");
  if (arrayDimentions) text += " Dimentions:" + std::to_string(arrayDimentions->size());
  if (arrayInitializer) text += " Initializer:" + std::to_string(arrayInitializer->size());
  return text;
}

void ObjectCreationNode::Resolve(ScopeResolver& resolver) {
  if (parametters) resolver.Visit(*parametters);
  if (arrayInitializer) resolver.Visit(*arrayInitializer);
  if (arrayDimentions) resolver.Visit(*arrayDimentions);
}

}  // namespace ZibScript
