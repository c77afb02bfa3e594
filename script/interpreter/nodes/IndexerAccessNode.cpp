#include "script/interpreter/nodes/IndexerAccessNode.h"

#include "script/interpreter/ArrayData.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

namespace {

Value EvaluateReceiver(ASTNode* variable, ExecutionContext& context) {
  if (!variable) throw ScriptError::NullReference();
  Value receiver = variable->Evaluate(context);
  if (receiver.IsNull()) throw ScriptError::NullReference();
  return receiver;
}

ArrayData& AsArray(const Value& value) { return *static_cast<ArrayData*>(value.Data()); }

int ToIndex(const Value& value) {
  return StandardConversions::ToInt32(TypeConversions::ConvertType(value, Registry::Instance().Builtin().int32));
}

}  // namespace

IndexerAccessNode::~IndexerAccessNode() { ScriptContext::RemoveFromCleanupList(this); }

std::vector<int> IndexerAccessNode::ArrayIndices(ExecutionContext& context) {
  std::vector<int> indices;
  indices.reserve(indicesExpression.size());
  for (const NodePtr& index : indicesExpression) {
    if (!index) throw ScriptError::NullReference();
    indices.push_back(ToIndex(index->Evaluate(context)));
  }
  return indices;
}

void IndexerAccessNode::ResolveIndexerProperty(const Type* receiverType, const Args& indices) {
  _indexerProperty = TypeConversions::ResolveIndexer(receiverType, TypeConversions::GetTypes(indices));
}

Args IndexerAccessNode::ResolveIndices(ExecutionContext& context, const Type* receiverType) {
  Args indices;
  indices.reserve(indicesExpression.size());
  for (const NodePtr& index : indicesExpression) {
    if (!index) throw ScriptError::NullReference();
    indices.push_back(index->Evaluate(context));
  }
  if (!_indexerProperty) ResolveIndexerProperty(receiverType, indices);
  if (!_indexerProperty) throw ScriptError::NullReference();
  const std::vector<ParamInfo>& parameters = _indexerProperty->indexParameters;
  for (size_t i = 0; i < indices.size() && i < parameters.size(); ++i)
    indices[i] = TypeConversions::ConvertType(indices[i], parameters[i].type);
  return indices;
}

Value IndexerAccessNode::_Evaluate(ExecutionContext& context) {
  Value receiver = EvaluateReceiver(variable.get(), context);
  Value result;
  Args cacheIndices;
  if (receiver.GetType()->IsArray()) {
    std::vector<int> indices = ArrayIndices(context);
    result = AsArray(receiver).GetValue(indices);
    for (int i : indices) cacheIndices.push_back(Value::Int32(i));
  } else {
    cacheIndices = ResolveIndices(context, receiver.GetType());
    result = _indexerProperty->GetValue(receiver, cacheIndices);
  }
  // Only a structure is a copy that may have to go back; nothing else is held past the read.
  if (TypeConversions::isStruct(result.GetType())) {
    _arrayCached = receiver;
    _indicesCached = std::move(cacheIndices);
    ScriptContext::AddToCLeanupList(this);
  }
  return result;
}

Value IndexerAccessNode::_Set(const Value& value, ExecutionContext& context) {
  Value receiver = EvaluateReceiver(variable.get(), context);
  if (receiver.GetType()->IsArray()) {
    ArrayData& array = AsArray(receiver);
    std::vector<int> indices = ArrayIndices(context);
    array.SetValue(indices, TypeConversions::ConvertType(value, array.ElementType()));
    return value;
  }
  Args indices = ResolveIndices(context, receiver.GetType());
  Value converted = TypeConversions::ConvertType(value, _indexerProperty->propertyType);
  _indexerProperty->SetValue(receiver, converted, indices);
  return converted;
}

void IndexerAccessNode::SetBack(const Value& value) {
  if (_arrayCached.IsNull() || !_indicesCached) return;
  if (_arrayCached.GetType()->IsArray()) {
    std::vector<int> indices;
    for (const Value& index : *_indicesCached) indices.push_back(StandardConversions::ToInt32(index));
    AsArray(_arrayCached).SetValue(indices, value);
    Cleanup();
    return;
  }
  if (_indexerProperty) _indexerProperty->SetValue(_arrayCached, value, *_indicesCached);
}

void IndexerAccessNode::Cleanup() {
  _arrayCached = Value();
  _indicesCached.reset();
}

void IndexerAccessNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(variable);
  resolver.Visit(indicesExpression);
}

}  // namespace ZibScript
