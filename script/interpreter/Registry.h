#pragma once
// The run-time type registry: every type scripts can name, found by full name
// ("ZibScript.Test.TestObject", "System.Int32", "System.Collections.Generic.List`1[System.Int32]",
// "System.Int32[,]") or by C++ type. Array types and generic instantiations are made on
// demand. Game classes register themselves through TypeBuilder (TypeBuilder.h).

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "script/interpreter/Type.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class Registry {
 public:
  // The process's registry, with the built-in and test types registered on first use.
  static Registry& Instance();

  // Null when no such type exists (nothing is cached for a miss).
  const Type* FindType(const std::string& fullName);
  // Only types already made (no arrays or instantiations made on demand).
  const Type* FindIndexed(const std::string& fullName) const;
  // The registered type of this C++ type, or null.
  const Type* FindCpp(const std::type_info& info) const;
  // Every registered type bound to a C++ type, with that type's C++ name ("Grid::Level::Cell"),
  // for the check that every public member of a game class is reachable.
  std::vector<std::pair<std::string, const Type*>> RegisteredCppTypes() const;
  const Type* MakeArrayType(const Type* element, int rank);

  // The type bound to this C++ type, made as an unnamed placeholder on first mention so that
  // registrations may mention each other in any order. `init` fills a new one's operations.
  Type* ForCpp(const std::type_info& info, const std::function<void(Type&)>& init);
  // A type with no C++ type of its own (generic instantiations of erased storage, arrays).
  Type* CreateType(const std::string& fullName, TypeKind kind);
  // Makes a type known by its (new) full name.
  void IndexName(Type* type);

  // Scene queries, installed by the game's side once its scene model exists.
  std::function<Value(const std::string& nameOrPath)> findSceneObject;
  std::function<Value(const Value& sceneObject, const std::string& typeName)> getComponentByTypeName;
  std::function<bool(const Value& value)> isSceneObject;

  // Array of an element type; every element holds the element type's default.
  Value CreateArray(const Type* element, const std::vector<int>& lengths);
  // Enumeration value of `enumType` with that integer.
  static Value EnumFromInteger(const Type* enumType, int64_t value);
  // The elements of an enumerable value (arrays, lists, dictionaries); fails with a null
  // reference for anything else.
  std::vector<Value> Enumerate(const Value& collection);
  // Calls the value's one-parameter "Add"; fails for values that are not appendable lists.
  void Append(const Value& list, const Value& element);

  using Builtins = BuiltinTypeSet;
  const Builtins& Builtin() const { return _builtins; }
  Builtins& MutableBuiltins() { return _builtins; }

 private:
  Registry() = default;
  std::unordered_map<std::type_index, Type*> _byCpp;
  std::unordered_map<std::string, Type*> _byName;
  std::vector<std::unique_ptr<Type>> _types;
  Builtins _builtins;
  bool _initialised = false;
};

// Registers the language library's types (Registry.cpp calls them once).
void RegisterBuiltinTypes();
void RegisterLibraryTypes();
void RegisterDictionaryTypes();
void RegisterEngineTypes();
namespace Test {
void RegisterTestTypes();
}

}  // namespace ZibScript
