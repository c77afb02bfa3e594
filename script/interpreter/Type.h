#pragma once
// One run-time type of the registry: its names, kind, base and interfaces, members and the
// few value operations the interpreter needs (default instance, copy, text form, equality,
// enumeration). Built by TypeBuilder (TypeBuilder.h) and the built-in registrations.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/interpreter/MemberInfo.h"

namespace ZibScript {

enum class TypeKind { Class, Struct, Enum, Primitive, Interface, Array, GenericDefinition };

// The convertible kinds of the language; `None` for every other type.
enum class PrimitiveKind {
  None,
  Boolean,
  Char,
  SByte,
  Byte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
  Decimal,
  String,
};

class Type {
 public:
  using Upcast = void* (*)(void*);

  struct Ops {
    std::function<Value()> createDefault;                     // zero-filled structure, or parameterless instance
    std::function<void(void* dst, const void* src)> copy;     // copy assignment of the C++ object
    std::function<std::string(const Value& self)> toString;   // text form; the full name when empty
    std::function<bool(const void* a, const void* b)> equals; // structures without registered fields
    std::function<std::vector<Value>(const Value& self)> enumerate;
  };

  Type(std::string fullName, TypeKind kind, PrimitiveKind primitive = PrimitiveKind::None);
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  const std::string& FullName() const { return _fullName; }
  std::string Name() const;
  const std::string& ToString() const { return _fullName; }
  TypeKind Kind() const { return _kind; }
  PrimitiveKind Primitive() const { return _primitive; }
  bool IsRegistered() const { return _registered; }

  const Type* BaseType() const { return _base; }
  const std::vector<const Type*>& Interfaces() const { return _interfaceTypes; }
  bool IsArray() const { return _kind == TypeKind::Array; }
  int ArrayRank() const { return _rank; }
  const Type* ElementType() const { return _element; }
  bool IsValueType() const { return _kind == TypeKind::Struct || _kind == TypeKind::Enum || _kind == TypeKind::Primitive; }
  // Booleans, characters, integers and the two binary floating-point types.
  bool IsPrimitive() const { return _kind == TypeKind::Primitive; }
  bool IsEnum() const { return _kind == TypeKind::Enum; }
  bool IsClass() const { return _kind == TypeKind::Class || _kind == TypeKind::Array || _kind == TypeKind::GenericDefinition; }
  bool IsInterface() const { return _kind == TypeKind::Interface; }
  bool IsGenericTypeDefinition() const { return _kind == TypeKind::GenericDefinition; }
  const TypeArgs& GenericTypeArguments() const { return _genericArguments; }
  const Type* GenericTypeDefinition() const { return _genericDefinition; }
  // The instantiation of this generic definition; null when the argument count is wrong.
  const Type* MakeGenericType(const TypeArgs& arguments) const;
  bool IsAssignableFrom(const Type* other) const;

  // `ptr` points at an object of exactly this type; returns it seen as `target`, or null when
  // `target` is neither this type nor one of its bases or interfaces.
  void* CastTo(void* ptr, const Type* target) const;

  // Instance fields including inherited ones; static fields of this type only.
  const FieldInfo* GetField(const std::string& name) const;
  const PropertyInfo* GetProperty(const std::string& name) const;
  // All instance fields, inherited ones included, base fields first.
  std::vector<const FieldInfo*> GetInstanceFields() const;
  std::vector<const PropertyInfo*> GetProperties() const;
  // Own methods in registration order, then inherited instance methods not redeclared with
  // the same parameter types.
  std::vector<const MethodInfo*> GetMethods() const;
  // The static method of this type with one parameter that accepts `argType`; of several,
  // the one whose result is `preferredResult`.
  const MethodInfo* GetStaticMethodAccepting(const std::string& name, const Type* argType,
                                             const Type* preferredResult = nullptr) const;
  std::vector<const ConstructorInfo*> GetConstructors() const;

  const std::vector<std::pair<std::string, int64_t>>& EnumMembers() const { return _enumMembers; }
  // Public C++ members that scripts deliberately cannot reach, each with the reason.
  struct Unreachable {
    std::string member;
    std::string reason;
  };
  const std::vector<Unreachable>& UnreachableMembers() const { return _unreachable; }
  std::optional<std::string> EnumName(int64_t value) const;

  // Default instance: a zero value for value types, the parameterless constructor for classes
  // (fails when there is none).
  Value CreateDefault() const;
  std::string ValueToString(const Value& value) const;
  const Ops& GetOps() const { return _ops; }

  // Registration (TypeBuilder and the registry only).
  void SetFullName(std::string name) { _fullName = std::move(name); }
  void SetKind(TypeKind kind) { _kind = kind; }
  void SetPrimitive(PrimitiveKind kind) { _primitive = kind; }
  void MarkRegistered() { _registered = true; }
  void SetBase(const Type* base, Upcast upcast);
  void AddInterface(const Type* iface, Upcast upcast);
  void SetArray(const Type* element, int rank);
  void SetGenericDefinition(const Type* definition, TypeArgs arguments);
  void SetGenericFactory(int arity, std::function<const Type*(const TypeArgs&)> factory);
  int GenericArity() const { return _arity; }
  FieldInfo& AddField(FieldInfo field);
  PropertyInfo& AddProperty(PropertyInfo property);
  MethodInfo& AddMethod(MethodInfo method);
  ConstructorInfo& AddConstructor(ConstructorInfo constructor);
  // An enumeration's members are also its public constant fields, as scripts read them
  // (`RewardItem.Bomb`).
  void AddEnumMember(std::string name, int64_t value);
  void AddUnreachable(std::string member, std::string reason) { _unreachable.push_back({std::move(member), std::move(reason)}); }
  Ops& MutableOps() { return _ops; }

 private:
  std::string _fullName;
  TypeKind _kind;
  PrimitiveKind _primitive;
  bool _registered = false;
  const Type* _base = nullptr;
  Upcast _baseUpcast = nullptr;
  std::vector<const Type*> _interfaceTypes;
  std::vector<Upcast> _interfaceUpcasts;
  const Type* _element = nullptr;
  int _rank = 0;
  const Type* _genericDefinition = nullptr;
  TypeArgs _genericArguments;
  int _arity = 0;
  std::function<const Type*(const TypeArgs&)> _genericFactory;
  std::vector<std::unique_ptr<FieldInfo>> _fields;
  std::vector<std::unique_ptr<PropertyInfo>> _properties;
  std::vector<std::unique_ptr<MethodInfo>> _methods;
  std::vector<std::unique_ptr<ConstructorInfo>> _constructors;
  std::vector<std::pair<std::string, int64_t>> _enumMembers;
  std::vector<Unreachable> _unreachable;
  Ops _ops;
};

}  // namespace ZibScript
