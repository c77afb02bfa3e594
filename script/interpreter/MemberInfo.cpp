/*
 * Runs fields, properties, methods and constructors through the callbacks stored in their
 * descriptions, after checking the callback, the argument count and the target as each case needs.
 * Static members skip the target check. MakeGenericMethod turns a generic definition into a
 * callable instance, which Invoke requires.
 */
#include "script/interpreter/MemberInfo.h"

#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

namespace {
// DataAs is called only for its check against the declaring type; the pointer it returns is
// dropped.
void CheckTarget(const Value& target, const Type* declaringType) {
  if (target.IsNull()) throw ScriptError::NullReference();
  target.DataAs(declaringType);
}
}  // namespace

Value FieldInfo::GetValue(const Value& target) const {
  if (!isStatic) CheckTarget(target, declaringType);
  return getter(target);
}

void FieldInfo::SetValue(const Value& target, const Value& value) const {
  // Tested before the target, so a read-only field reports this error even when the target is
  // null.
  if (!setter) throw ScriptError("Cannot set the read-only field " + name + ".", ScriptErrorKind::Argument);
  if (!isStatic) CheckTarget(target, declaringType);
  setter(target, value);
}

Value PropertyInfo::GetValue(const Value& target, const Args& index) const {
  if (!getter) throw ScriptError("Property get method not found.", ScriptErrorKind::Argument);
  // An ordinary property takes an empty index list, and an indexer with one parameter exactly one
  // entry.
  if (index.size() != indexParameters.size()) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
  if (!isStatic) CheckTarget(target, declaringType);
  return getter(target, index);
}

void PropertyInfo::SetValue(const Value& target, const Value& value, const Args& index) const {
  if (!setter) throw ScriptError("Property set method not found.", ScriptErrorKind::Argument);
  if (index.size() != indexParameters.size()) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
  if (!isStatic) CheckTarget(target, declaringType);
  // The callback takes the index before the value, the reverse of this method's own order.
  setter(target, index, value);
}

// Unsuitable type arguments give null instead of an exception, so callers must test the result.
// Equal arguments return the same cached instance, which this definition owns.
const MethodInfo* MethodInfo::MakeGenericMethod(const TypeArgs& typeArguments) const {
  if (!IsGenericMethodDefinition() || static_cast<int>(typeArguments.size()) != genericParameterCount) return nullptr;
  for (const Type* t : typeArguments)
    if (!t) return nullptr;
  auto it = _instances.find(typeArguments);
  if (it != _instances.end()) return it->second.get();
  auto instance = std::make_unique<MethodInfo>();
  instance->name = name;
  instance->declaringType = declaringType;
  instance->isStatic = isStatic;
  instance->returnType = returnType;
  instance->parameters = parameters;
  instance->genericParameterCount = genericParameterCount;
  instance->genericArguments = typeArguments;
  // The callback is shared by all instances; it learns the type arguments from the MethodInfo that
  // Invoke passes as its first argument.
  instance->invoke = invoke;
  return _instances.emplace(typeArguments, std::move(instance)).first->second.get();
}

Value MethodInfo::Invoke(const Value& target, Args args) const {
  if (IsGenericMethodDefinition()) throw ScriptError("Cannot call the generic method definition " + name + ".", ScriptErrorKind::Argument);
  if (args.size() != parameters.size()) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
  if (!isStatic) CheckTarget(target, declaringType);
  // A static method receives a null target, whatever the caller passed.
  return invoke(*this, isStatic ? Value() : target, args);
}

// A method Clear without result or parameters reads "System.Void Clear()".
std::string MethodInfo::ToString() const {
  std::string text = (returnType ? returnType->FullName() : std::string("System.Void")) + " " + name;
  if (!genericArguments.empty()) {
    text += "[";
    for (size_t i = 0; i < genericArguments.size(); ++i) text += (i ? "," : "") + genericArguments[i]->FullName();
    text += "]";
  }
  text += "(";
  for (size_t i = 0; i < parameters.size(); ++i) text += (i ? ", " : "") + parameters[i].type->FullName();
  return text + ")";
}

Value ConstructorInfo::Invoke(Args args) const {
  // Counts must match exactly; omitted arguments are not filled in here.
  if (args.size() != parameters.size()) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
  return invoke(args);
}

}  // namespace ZibScript
