#include "script/interpreter/nodes/MethodCallNode.h"

#include <exception>

#include "script/interpreter/ICallable.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/FunctionNode.h"

namespace ZibScript {

namespace {

ICallable* AsCallable(const Value& value) {
  const Type* type = value.GetType();
  const Type* callable = TypeOf<ICallable>();
  if (!type || !callable->IsAssignableFrom(type)) return nullptr;
  return static_cast<ICallable*>(value.DataAs(callable));
}

// The argument values of one call, in place for the usual few.
class Arguments {
 public:
  explicit Arguments(size_t count) {
    if (count > INLINE) _spill.reserve(count);
  }
  ~Arguments() {
    for (size_t i = 0; i < _count && !Spilled(); ++i) Inline()[i].~Value();
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  void Add(Value value) {
    if (_spill.capacity() > 0) {
      _spill.push_back(std::move(value));
    } else {
      new (&Inline()[_count]) Value(std::move(value));
    }
    ++_count;
  }
  const Value* Data() const { return Spilled() ? _spill.data() : Inline(); }
  size_t Size() const { return _count; }
  Args ToArgs() const { return Args(Data(), Data() + _count); }

 private:
  static constexpr size_t INLINE = 6;
  bool Spilled() const { return _spill.capacity() > 0; }
  Value* Inline() const { return reinterpret_cast<Value*>(const_cast<unsigned char*>(_inline)); }

  alignas(Value) unsigned char _inline[INLINE * sizeof(Value)];
  size_t _count = 0;
  Args _spill;
};

}  // namespace

void MethodCallNode::ResolveMethodInfo(const Args& arguments, const MethodDesc& group, const TypeArgs* genericArguments) {
  _methodInfo = group.resolveMethod(TypeConversions::GetTypes(arguments), genericArguments, nullptr);
}

Value MethodCallNode::_Evaluate(ExecutionContext& context) {
  // Arguments first: a call inside an argument must not overwrite the receiver that the
  // callee's member access records.
  Arguments arguments(parametters.size());
  for (const NodePtr& parameter : parametters) {
    if (!parameter) throw ScriptError::NullReference();
    arguments.Add(parameter->Evaluate(context));
  }
  if (!method) throw ScriptError::NullReference();
  Callee target;
  Value callee = method->EvaluateCallee(context, target);
  std::shared_ptr<MethodDesc> group = std::move(target.group);

  if (!group) {
    if (FunctionNode::Body* body = FunctionNode::AsBody(callee)) {
      ScriptContext* scriptContext = context.GetScriptContext();
      if (!scriptContext) throw ScriptError::NullReference();
      try {
        return FunctionNode::Invoke(*body, scriptContext->RootFrame(), arguments.Data(), arguments.Size());
      } catch (...) {
        throw ScriptError("Script function call failed " + callee.ToString() + " with parametters " + TypeList(arguments.ToArgs()),
                          std::current_exception());
      }
    }
    if (ICallable* function = AsCallable(callee)) {
      ScriptContext* scriptContext = context.GetScriptContext();
      if (!scriptContext) throw ScriptError::NullReference();
      try {
        return function->Call(*scriptContext, arguments.ToArgs());
      } catch (...) {
        throw ScriptError("Script function call failed " + callee.ToString() + " with parametters " + TypeList(arguments.ToArgs()),
                          std::current_exception());
      }
    }
    if (callee.IsNull()) throw ScriptError("Unresolved Method on null with parametters " + TypeList(arguments.ToArgs()));
    group = TypeConversions::AsMethodGroup(callee);
    if (!group) throw ScriptError("Unresolved Method on " + callee.ToString() + " with parametters " + TypeList(arguments.ToArgs()));
  }
  if (group->overloads.empty()) throw ScriptError("Missing Method " + group->ToString());

  if (!_methodInfo) ResolveMethodInfo(arguments.ToArgs(), *group, target.genericArguments);
  if (!_methodInfo)
    throw ScriptError("Unresolved Signature " + group->ToString() + " with parametters " + TypeList(arguments.ToArgs()));

  const std::vector<ParamInfo>& parameters = _methodInfo->parameters;
  Args callArguments;
  callArguments.reserve(parameters.size());
  const Value* given = arguments.Data();
  for (size_t i = 0; i < parameters.size(); ++i)
    callArguments.push_back(i < arguments.Size() ? TypeConversions::ConvertType(given[i], parameters[i].type)
                                                 : parameters[i].defaultValue);
  try {
    return _methodInfo->Invoke(context.callerInstance, std::move(callArguments));
  } catch (...) {
    throw ScriptError("Method call failed " + group->ToString() + " with parametters " + TypeList(arguments.ToArgs()),
                      std::current_exception());
  }
}

std::optional<std::string> MethodCallNode::ErrorContext() const {
  return (_methodInfo ? _methodInfo->ToString() : std::string("Unresolved Method")) + " Params(" +
         std::to_string(parametters.size()) + ")";
}

void MethodCallNode::Resolve(ScopeResolver& resolver) {
  resolver.Visit(parametters);
  resolver.Visit(method);
}

}  // namespace ZibScript
