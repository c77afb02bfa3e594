#pragma once
// What the type registry knows of one member: fields, properties (with or without index
// parameters), methods (generic definitions included) and constructors. The call operations
// expect arguments already converted to the parameter types; a receiver of the wrong type
// fails with a target mismatch instead of reaching the member.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/interpreter/Value.h"

namespace ZibScript {

class Type;
using TypeArgs = std::vector<const Type*>;

struct ParamInfo {
  std::string name;
  const Type* type = nullptr;
  bool hasDefault = false;
  Value defaultValue;
};

struct FieldInfo {
  std::string name;
  const Type* fieldType = nullptr;
  const Type* declaringType = nullptr;
  bool isStatic = false;
  std::function<Value(const Value& target)> getter;
  std::function<void(const Value& target, const Value& value)> setter;  // empty when read-only

  Value GetValue(const Value& target) const;
  void SetValue(const Value& target, const Value& value) const;
};

struct PropertyInfo {
  std::string name;
  const Type* propertyType = nullptr;
  const Type* declaringType = nullptr;
  bool isStatic = false;
  std::vector<ParamInfo> indexParameters;
  std::function<Value(const Value& target, const Args& index)> getter;                      // may be empty
  std::function<void(const Value& target, const Args& index, const Value& value)> setter;  // may be empty

  bool CanRead() const { return static_cast<bool>(getter); }
  bool CanWrite() const { return static_cast<bool>(setter); }
  Value GetValue(const Value& target, const Args& index = {}) const;
  void SetValue(const Value& target, const Value& value, const Args& index = {}) const;
};

struct MethodInfo {
  std::string name;
  const Type* declaringType = nullptr;
  bool isStatic = false;
  const Type* returnType = nullptr;  // null for no result
  std::vector<ParamInfo> parameters;
  int genericParameterCount = 0;
  TypeArgs genericArguments;  // filled on an instantiation
  // Gets the instantiation's type arguments ahead of the call's arguments.
  std::function<Value(const MethodInfo& self, const Value& target, Args& args)> invoke;

  bool IsGenericMethodDefinition() const { return genericParameterCount > 0 && genericArguments.empty(); }
  // The instantiation with these type arguments (made once, then kept); null on a count mismatch.
  const MethodInfo* MakeGenericMethod(const TypeArgs& typeArguments) const;
  // Checks the argument count and the receiver, then calls.
  Value Invoke(const Value& target, Args args) const;
  // "System.String foo(System.Int32, System.Int32)"
  std::string ToString() const;

 private:
  mutable std::map<TypeArgs, std::unique_ptr<MethodInfo>> _instances;
};

struct ConstructorInfo {
  const Type* declaringType = nullptr;
  std::vector<ParamInfo> parameters;
  std::function<Value(Args& args)> invoke;

  Value Invoke(Args args) const;
};

}  // namespace ZibScript
