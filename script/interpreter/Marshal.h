/*
 * Picks the conversion for a C++ type at compile time: TypeOf, ToValue and FromValue each strip
 * const and run down a chain of if constexpr branches, in which special cases must stand before
 * the general ones. Types without a branch of their own end in CppType, which asks the registry
 * for the Type by typeid and fills its copy and create operations. Values going out become scalar
 * boxes, structure boxes or references that may share ownership; values coming in are converted,
 * copied out or pointed at. The list and map headers are included last because their templates
 * call the conversions defined here.
 */
#pragma once
// Between C++ values and script values: `TypeOf<T>()` is the script type of a C++ type,
// `ToValue(x)` boxes or references a C++ value, `FromValue<T>(v)` reads one back.
//
// How C++ types are seen:
//   bool, char16_t/char, (u)int8..64_t, float, double, Decimal, std::string  the built-in types
//   Value                                                                      object (as is)
//   const Type*                                                                 a type object
//   enumerations                                                                enumeration values
//   registered structures by value                                             copied boxes
//   T*, engine::Ref<T>, std::shared_ptr<T> of registered classes              references
//   std::vector<T>                                                              List<T>
//   std::map<K,V>, std::unordered_map<K,V>                                     Dictionary<K,V>
//   ScriptArray<T>                                                              T[] (shared)
//   std::optional<T>                                                            T, or null
// A null value read as a value type gives that type's default; as std::string, the empty text.

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "script/interpreter/ArrayData.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/StandardConversions.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

// A typed handle to a script array, for C++ fields and parameters that hold one.
template <class T>
class ScriptArray {
 public:
  // A default handle holds no array: Length() gives 0 for it, while Get and Set throw a null
  // reference error.
  ScriptArray() = default;
  explicit ScriptArray(std::shared_ptr<ArrayData> data) : _data(std::move(data)) {}
  static ScriptArray Create(int length);
  explicit operator bool() const { return static_cast<bool>(_data); }
  int Length() const { return _data ? _data->Length() : 0; }
  T Get(int index) const;
  void Set(int index, const T& value);
  const std::shared_ptr<ArrayData>& Data() const { return _data; }

 private:
  // Copies of the handle share this one array, so a Set through one copy is seen through the
  // others.
  std::shared_ptr<ArrayData> _data;
};

namespace detail {

// These traits match by partial specialisation, and Element hands the inner type to the
// conversions. The map traits need no Element, since the map code reads key_type and mapped_type
// from the container itself.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsScriptArray : std::false_type {};
template <class T>
struct IsScriptArray<ScriptArray<T>> : std::true_type {
  using Element = T;
};

// Lists the fundamental types rather than fixed-width aliases, because long and long long, or char
// and signed char, are distinct C++ types even at equal width. A type left out here would fall
// through to the enumeration, pointer or class branches.
template <class T>
constexpr bool IsBuiltinScalar =
    std::is_same_v<T, bool> || std::is_same_v<T, char16_t> || std::is_same_v<T, char> ||
    std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> || std::is_same_v<T, short> ||
    std::is_same_v<T, unsigned short> || std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
    std::is_same_v<T, long> || std::is_same_v<T, long long> || std::is_same_v<T, unsigned long> ||
    std::is_same_v<T, unsigned long long> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, std::string>;

// A plain registered class or structure handled through its own Type.
template <class T>
constexpr bool IsUserClass = std::is_class_v<T> && !IsBuiltinScalar<T> && !std::is_same_v<T, Value> &&
                             !IsVector<T>::value && !IsRef<T>::value && !IsShared<T>::value &&
                             !IsScriptArray<T>::value && !IsOptional<T>::value && !IsMap<T>::value;

std::string Demangle(const char* name);

// Each operation is set only when T supports it: a type that cannot be copy-assigned gets no copy,
// and an abstract class or one without a default constructor gets no createDefault. The copy
// callback casts blindly, so both pointers must point to a T.
template <class T>
void FillCppOps(Type& type) {
  if constexpr (std::is_copy_assignable_v<T>) {
    type.MutableOps().copy = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
  }
  if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    const Type* self = &type;
    type.MutableOps().createDefault = [self]() -> Value {
      // The kind is read when the object is made, not when the callback is stored, so a kind set
      // on the Type later still counts. A structure lives inside its box; a class object gets its
      // own allocation and is referenced.
      if (self->Kind() == TypeKind::Struct) return Value(std::make_shared<ValueBox<T>>(self, T{}));
      auto object = std::make_shared<T>();
      // The raw pointer is taken before the shared pointer is moved away, since the moved-from
      // pointer would be null.
      T* raw = object.get();
      std::shared_ptr<engine::ObjectLife> life;
      if constexpr (std::is_base_of_v<engine::Object, T>) life = static_cast<const engine::Object*>(raw)->Life();
      return Value::Reference(self, raw, std::move(object), std::move(life));
    };
  }
}

// A nested call for the same T may set the static before the outer call gets to it; both ask the
// registry with the same typeid.
template <class T>
Type* CppType() {
  // Not a guarded static initialiser: the registry's first use registers the built-in types,
  // which may ask for this very type again.
  static Type* type = nullptr;
  if (!type) {
    Registry& registry = Registry::Instance();
    type = registry.ForCpp(typeid(T), [](Type& t) {
      t.SetFullName(Demangle(typeid(T).name()));
      if constexpr (std::is_enum_v<T>) t.SetKind(TypeKind::Enum);
      FillCppOps<T>(t);
    });
  }
  return type;
}

}  // namespace detail

// Declared ahead because TypeOf names these templates, while their definitions need the
// conversions in this header.
template <class T>
const Type* ListTypeOf();  // ListType.h
template <class M>
const Type* MapTypeOf();  // MapType.h

// The script type of a C++ type.
template <class T>
const Type* TypeOf() {
  using U = std::remove_cv_t<std::remove_reference_t<T>>;
  // A null Type stands for void; MethodInfo::ToString prints it as System.Void.
  if constexpr (std::is_void_v<U>) {
    return nullptr;
  } else if constexpr (std::is_same_v<U, Value>) {
    return Registry::Instance().Builtin().object;
  } else if constexpr (std::is_same_v<U, const Type*> || std::is_same_v<U, Type*>) {
    // Has to precede the general pointer branch, which would strip the pointer and treat Type as a
    // registered class. The const char* branch stands early for the same reason: it would
    // otherwise come out as a character.
    return Registry::Instance().Builtin().type;
  } else if constexpr (std::is_same_v<U, char>) {
    return Registry::Instance().Builtin().character;
  } else if constexpr (std::is_same_v<U, long long>) {
    // long long is a C++ type apart from long, so it is sent to the built-in type here instead of
    // getting a registry entry of its own.
    return Registry::Instance().Builtin().int64;
  } else if constexpr (std::is_same_v<U, unsigned long long>) {
    return Registry::Instance().Builtin().uint64;
  } else if constexpr (std::is_same_v<U, const char*>) {
    return Registry::Instance().Builtin().string;
  } else if constexpr (std::is_pointer_v<U>) {
    // Pointers and the smart pointers below resolve to the type they point to, so T* and T have
    // the same script type; only the value tells whether it is null.
    return TypeOf<std::remove_pointer_t<U>>();
  } else if constexpr (detail::IsRef<U>::value) {
    return TypeOf<typename detail::IsRef<U>::Element>();
  } else if constexpr (detail::IsShared<U>::value) {
    return TypeOf<typename detail::IsShared<U>::Element>();
  } else if constexpr (detail::IsOptional<U>::value) {
    // The optional leaves no trace in the type: std::optional<int> has the type of int, and
    // emptiness shows only as a null value.
    return TypeOf<typename detail::IsOptional<U>::Element>();
  } else if constexpr (detail::IsVector<U>::value) {
    return ListTypeOf<typename detail::IsVector<U>::Element>();
  } else if constexpr (detail::IsMap<U>::value) {
    // The whole container type is passed on, because std::map and std::unordered_map with equal
    // keys and values need different storage code.
    return MapTypeOf<U>();
  } else if constexpr (detail::IsScriptArray<U>::value) {
    return Registry::Instance().MakeArrayType(TypeOf<typename detail::IsScriptArray<U>::Element>(), 1);
  } else {
    // Scalars without a branch above, such as int and std::string, also arrive here and are looked
    // up by typeid.
    return detail::CppType<U>();
  }
}

namespace detail {

// Chooses the box by exact type. A char passes through unsigned char first: where char is signed,
// the byte 0xE9 is -23 and would widen to 0xFFE9 instead of 0x00E9.
template <class T>
Value Scalar(const T& v) {
  if constexpr (std::is_same_v<T, bool>) return Value::Boolean(v);
  else if constexpr (std::is_same_v<T, char16_t>) return Value::Char(v);
  else if constexpr (std::is_same_v<T, char>) return Value::Char(static_cast<char16_t>(static_cast<unsigned char>(v)));
  else if constexpr (std::is_same_v<T, signed char>) return Value::SByte(v);
  else if constexpr (std::is_same_v<T, unsigned char>) return Value::Byte(v);
  else if constexpr (std::is_same_v<T, short>) return Value::Int16(v);
  else if constexpr (std::is_same_v<T, unsigned short>) return Value::UInt16(v);
  else if constexpr (std::is_same_v<T, int>) return Value::Int32(v);
  else if constexpr (std::is_same_v<T, unsigned int>) return Value::UInt32(v);
  else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) return Value::Int64(static_cast<int64_t>(v));
  else if constexpr (std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned long long>) return Value::UInt64(static_cast<uint64_t>(v));
  else if constexpr (std::is_same_v<T, float>) return Value::Single(v);
  else if constexpr (std::is_same_v<T, double>) return Value::Double(v);
  else if constexpr (std::is_same_v<T, Decimal>) return Value::FromDecimal(v);
  else return Value::String(v);
}

// Reads a built-in scalar, converting first when the box holds another kind.
template <class T>
T ReadScalar(const Value& v) {
  if (v.IsNull()) return T{};
  const Type* want = TypeOf<T>();
  // Ptr reads the box's storage as one exact C++ type, so a box of another type has to be
  // converted first; a short read as int goes through ChangeType.
  Value converted = v.GetType() == want ? v : StandardConversions::ChangeType(v, want);
  if constexpr (std::is_same_v<T, char>) {
    // Characters are boxed as char16_t, so the box is read at that width and then narrowed to
    // char.
    return static_cast<char>(*converted.template Ptr<char16_t>());
  } else if constexpr (std::is_same_v<T, long long>) {
    // The box is read as long, because TypeOf maps long long to the shared 64-bit built-in; the
    // unsigned case below works the same way.
    return *converted.template Ptr<long>();
  } else if constexpr (std::is_same_v<T, unsigned long long>) {
    return *converted.template Ptr<unsigned long>();
  } else {
    return *converted.template Ptr<T>();
  }
}

// Wraps a pointer without copying the object. `keep` is the share of ownership the value holds,
// and may be null when someone else owns the object; a null pointer becomes the null value.
template <class T>
Value Reference(T* p, std::shared_ptr<void> keep, std::shared_ptr<engine::ObjectLife> life) {
  if (!p) return Value();
  using U = std::remove_cv_t<T>;
  const Type* type = TypeOf<U>();
  void* data = const_cast<void*>(static_cast<const void*>(p));
  // A base pointer to a registered derived object is shown as the derived type. The address must
  // change along with the type: dynamic_cast to void gives the start of the complete object, which
  // can differ from p under multiple inheritance. If the derived type is not registered, the
  // static type and p stay paired.
  if constexpr (std::is_polymorphic_v<U>) {
    if (const Type* dynamic = Registry::Instance().FindCpp(typeid(*p))) {
      type = dynamic;
      data = const_cast<void*>(dynamic_cast<const void*>(p));
    }
  }
  if constexpr (std::is_base_of_v<engine::Object, U>) {
    // A caller that passes no life gets the object's own, provided the static type derives from
    // engine::Object.
    if (!life) life = static_cast<const engine::Object*>(p)->Life();
  }
  return Value::Reference(type, data, std::move(keep), std::move(life));
}

}  // namespace detail

template <class T>
Value ToValue(const T& v);

// A reference to a C++ object owned elsewhere.
template <class T>
Value ToReference(T* p, std::shared_ptr<void> keep = nullptr) {
  // Without `keep` the value takes no ownership, so the caller has to see that the object outlives
  // its use.
  return detail::Reference(p, std::move(keep), nullptr);
}

template <class T>
Value ToValue(const T& v) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, Value>) {
    return v;
  } else if constexpr (std::is_same_v<U, const Type*> || std::is_same_v<U, Type*>) {
    return Value::TypeObject(v);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    // A null C string becomes the null value, not an empty text.
    return v ? Value::String(v) : Value();
  } else if constexpr (detail::IsBuiltinScalar<U>) {
    return detail::Scalar<U>(v);
  } else if constexpr (std::is_enum_v<U>) {
    return Value::Enum(TypeOf<U>(), static_cast<int64_t>(v));
  } else if constexpr (std::is_pointer_v<U>) {
    return detail::Reference(v, nullptr, nullptr);
  } else if constexpr (detail::IsRef<U>::value) {
    return detail::Reference(v.Get(), nullptr, nullptr);
  } else if constexpr (detail::IsShared<U>::value) {
    // The shared pointer itself becomes the `keep`, so the object lives at least as long as the
    // value. The casts only remove const and the element type; the owner count is the same.
    return detail::Reference(v.get(), std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_cv_t<typename detail::IsShared<U>::Element>>(v)), nullptr);
  } else if constexpr (detail::IsOptional<U>::value) {
    return v ? ToValue(*v) : Value();
  } else if constexpr (detail::IsScriptArray<U>::value) {
    if (!v.Data()) return Value();
    // Refers to the same array instead of copying it, and takes the type from the array itself
    // rather than from T.
    return Value::Reference(v.Data()->ArrayType(), v.Data().get(), v.Data());
  } else {
    // A list or a registered class or structure by value: a copy of its own.
    const Type* type = TypeOf<U>();
    // The kind is only known at run time, so both ways are compiled. Since v is copied, changes a
    // script makes to a list passed this way do not reach the original; passing a pointer avoids
    // the copy.
    if (type->Kind() == TypeKind::Struct) return Value(std::make_shared<ValueBox<U>>(type, v));
    if constexpr (std::is_copy_constructible_v<U>) {
      auto copy = std::make_shared<U>(v);
      return detail::Reference(copy.get(), copy, nullptr);
    } else {
      // A class that cannot be copied still compiles here and fails only when such a value is
      // actually converted.
      throw ScriptError("Cannot copy a value of type " + type->FullName());
    }
  }
}

// Reads a script value as a C++ value of type T (see the table above).
template <class T>
T FromValue(const Value& v) {
  using U = std::remove_cv_t<std::remove_reference_t<T>>;
  if constexpr (std::is_same_v<U, Value>) {
    return v;
  } else if constexpr (std::is_same_v<U, const Type*>) {
    if (v.IsNull()) return nullptr;
    if (!v.IsTypeObject()) throw ScriptError::InvalidCast("Specified cast is not valid.");
    return v.AsTypeObject();
  } else if constexpr (detail::IsBuiltinScalar<U>) {
    return detail::ReadScalar<U>(v);
  } else if constexpr (std::is_enum_v<U>) {
    if (v.IsNull()) return U{};
    // The enumeration type is not compared: a value of another enumeration passes with its number,
    // and a plain number goes through ToInt64.
    if (v.IsEnum()) return static_cast<U>(v.EnumValue());
    return static_cast<U>(StandardConversions::ToInt64(v));
  } else if constexpr (std::is_pointer_v<U>) {
    using E = std::remove_cv_t<std::remove_pointer_t<U>>;
    if (v.IsNull()) return nullptr;
    return static_cast<U>(v.DataAs(TypeOf<E>()));
  } else if constexpr (detail::IsRef<U>::value) {
    return U(FromValue<typename detail::IsRef<U>::Element*>(v));
  } else if constexpr (detail::IsShared<U>::value) {
    using E = typename detail::IsShared<U>::Element;
    if (v.IsNull()) return nullptr;
    E* p = static_cast<E*>(v.DataAs(TypeOf<E>()));
    // Only a RefBox has an owner to share, hence the checked cast. The result uses the aliasing
    // constructor: it counts on the owner's control block but points to p, which may be a
    // different address.
    auto* ref = dynamic_cast<RefBox*>(v.GetBox().get());
    // Shares ownership with the value's owner; an object owned elsewhere is not kept alive.
    return std::shared_ptr<E>(ref ? ref->Keep() : nullptr, p);
  } else if constexpr (detail::IsOptional<U>::value) {
    if (v.IsNull()) return std::nullopt;
    return FromValue<typename detail::IsOptional<U>::Element>(v);
  } else if constexpr (detail::IsScriptArray<U>::value) {
    if (v.IsNull()) return U();
    const Type* want = TypeOf<U>();
    // The type must match exactly, with no conversion between element types. The check has to come
    // first, because the casts to RefBox and ArrayData after it are unchecked.
    if (v.GetType() != want) throw ScriptError::InvalidCast("Specified cast is not valid.");
    auto* ref = static_cast<RefBox*>(v.GetBox().get());
    return U(std::shared_ptr<ArrayData>(ref->Keep(), static_cast<ArrayData*>(v.Data())));
  } else {
    if (v.IsNull()) {
      if constexpr (std::is_default_constructible_v<U>) {
        if (TypeOf<U>()->IsValueType() || detail::IsVector<U>::value || detail::IsMap<U>::value) return U{};
      }
      throw ScriptError::NullReference();
    }
    // Returns a copy, so later changes to it do not reach the script's object.
    return *static_cast<U*>(v.DataAs(TypeOf<U>()));
  }
}

template <class T>
ScriptArray<T> ScriptArray<T>::Create(int length) {
  // The local value is gone after the return; the handle keeps the array alive through the owner
  // it shares.
  Value array = Registry::Instance().CreateArray(TypeOf<T>(), {length});
  return FromValue<ScriptArray<T>>(array);
}

// A structure element comes back as a copy, so a change to it has to be stored again with Set.
template <class T>
T ScriptArray<T>::Get(int index) const {
  if (!_data) throw ScriptError::NullReference();
  return FromValue<T>(_data->GetValue({index}));
}

template <class T>
void ScriptArray<T>::Set(int index, const T& value) {
  if (!_data) throw ScriptError::NullReference();
  _data->SetValue({index}, ToValue(value));
}

}  // namespace ZibScript

#include "script/interpreter/ListType.h"
#include "script/interpreter/MapType.h"
