#include "script/interpreter/nodes/MethodCallNode.h"

#include <exception>

#include "script/interpreter/ICallable.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/MemberAccessNode.h"

namespace ZibScript {

namespace {

ICallable* AsCallable(const Value& value) {
  const Type* type = value.GetType();
  const Type* callable = TypeOf<ICallable>();
  if (!type || !callable->IsAssignableFrom(type)) return nullptr;
  return static_cast<ICallable*>(value.DataAs(callable));
}

}  // namespace

void MethodCallNode::ResolveMethodInfo(const Args& arguments, const MethodDesc& group, const TypeArgs* genericArguments) {
  _methodInfo = group.resolveMethod(TypeConversions::GetTypes(arguments), genericArguments, nullptr);
}

Value MethodCallNode::_Evaluate(ExecutionContext& context) {
  // Arguments first: a call inside an argument must not overwrite the receiver that the
  // callee's member access records.
  Args arguments;
  arguments.reserve(parametters.size());
  for (const NodePtr& parameter : parametters) {
    if (!parameter) throw ScriptError::NullReference();
    arguments.push_back(parameter->Evaluate(context));
  }
  if (!method) throw ScriptError::NullReference();
  Value callee = method->Evaluate(context);

  if (ICallable* function = AsCallable(callee)) {
    ScriptContext* scriptContext = context.GetScriptContext();
    if (!scriptContext) throw ScriptError::NullReference();
    try {
      return function->Call(*scriptContext, arguments);
    } catch (...) {
      throw ScriptError("Script function call failed " + callee.ToString() + " with parametters " + TypeList(arguments),
                        std::current_exception());
    }
  }
  if (callee.IsNull()) throw ScriptError("Unresolved Method on null with parametters " + TypeList(arguments));
  std::shared_ptr<MethodDesc> group = TypeConversions::AsMethodGroup(callee);
  if (!group) throw ScriptError("Unresolved Method on " + callee.ToString() + " with parametters " + TypeList(arguments));
  if (group->overloads.empty()) throw ScriptError("Missing Method " + group->ToString());

  const TypeArgs* genericArguments = nullptr;
  if (auto* access = dynamic_cast<MemberAccessNode*>(method.get()); access && access->genericParametters)
    genericArguments = &*access->genericParametters;
  if (!_methodInfo) ResolveMethodInfo(arguments, *group, genericArguments);
  if (!_methodInfo)
    throw ScriptError("Unresolved Signature " + group->ToString() + " with parametters " + TypeList(arguments));

  const std::vector<ParamInfo>& parameters = _methodInfo->parameters;
  Args callArguments;
  callArguments.reserve(parameters.size());
  for (size_t i = 0; i < parameters.size(); ++i)
    callArguments.push_back(i < arguments.size() ? TypeConversions::ConvertType(arguments[i], parameters[i].type)
                                                 : parameters[i].defaultValue);
  try {
    return _methodInfo->Invoke(context.callerInstance, std::move(callArguments));
  } catch (...) {
    throw ScriptError("Method call failed " + group->ToString() + " with parametters " + TypeList(arguments),
                      std::current_exception());
  }
}

std::optional<std::string> MethodCallNode::ErrorContext() const {
  return (_methodInfo ? _methodInfo->ToString() : std::string("Unresolved Method")) + " Params(" +
         std::to_string(parametters.size()) + ")";
}

}  // namespace ZibScript
