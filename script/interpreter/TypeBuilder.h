#pragma once
// Registering a game class with the script type registry.
//
// Each class has one short registration function, run once through ZIBSCRIPT_REGISTER in a
// source of its own beside the class (Foo.script.cpp next to Foo.cpp), so that a change of
// behaviour does not recompile these templates:
//
//   ZIBSCRIPT_REGISTER(Foo) {
//     ZibScript::TypeBuilder<Grid::Foo>("Grid.Foo")      // full name: namespace, point, class
//         .Base<Grid::Bar>()                             // registered base class
//         .Field("X", &Foo::X)                           // public field (static: &Foo::S)
//         .Property("Y", &Foo::GetY, &Foo::SetY)         // getter [, setter]; static: free functions
//         .Indexer(&Foo::Get, &Foo::Set)                 // "Item": R Get(I...) const, void Set(I..., V)
//         .Method("Do", &Foo::Do, ZibScript::Defaults(2, 0.5f))  // defaults for the last parameters
//         .Method("Make", &Foo::Make)                    // a free function is a static method
//         .Operator("op_Addition", &Foo::Add)            // operator methods are static methods
//         .Constructor<int, float>()
//         .Unreachable({"OnChanged"}, "scripts have no form for C++ callbacks")  // and why
//         .ToString(&Foo::Describe);
//   }
//
// Overloads are several Method calls with one name (static_cast picks a C++ overload).
// Property accessors may also be free functions taking the receiver first
// (R Get(const Foo&), void Set(Foo&, V)); captureless lambdas pass with a leading +.
// Structures (copied by value) pass TypeKind::Struct: TypeBuilder<Vec>("engine.Vector3",
// ZibScript::TypeKind::Struct). Enumerations: TypeBuilder<E>("Ns.E").EnumMember("A", E::A)..., or
// .EnumMembers(E_NAMES) from the enumeration's name table when it also has a text form.
// A generic method takes the type arguments first: std::string F(const ZibScript::TypeArgs&)
// registered with .GenericMethod("F", 1, &Foo::F). Instance methods of types that are not
// C++ classes of their own (texts) use .Extension(name, free function taking the receiver first).
// Parameter and member types are given by Marshal.h; every type a member mentions must be
// registered too (classes may be registered in any order).

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/NotCopied.h"
#include "script/interpreter/Marshal.h"

namespace ZibScript {

template <class... A>
std::vector<Value> Defaults(const A&... values) {
  return {ToValue(values)...};
}

namespace detail {

template <class F>
struct FnTraits;
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...)> {
  using Result = R;
  using Class = C;
  using Params = std::tuple<A...>;
  static constexpr bool isMember = true;
};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (C::*)(A...)> {};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
  using Result = R;
  using Class = void;
  using Params = std::tuple<A...>;
  static constexpr bool isMember = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};

// A text argument taken by reference: the value's own text, or a converted copy.
struct TextArgument {
  const std::string* text = nullptr;
  std::string converted;
  operator const std::string&() const { return text ? *text : converted; }  // NOLINT(google-explicit-constructor)
};

template <class A>
struct ArgReader {
  using U = std::remove_cv_t<std::remove_reference_t<A>>;
  static constexpr bool byReference = std::is_reference_v<A> && (IsUserClass<U> || IsVector<U>::value || IsMap<U>::value);
  static decltype(auto) Read(const ZibScript::Value& v) {
    if constexpr (std::is_same_v<A, const std::string&>) {
      TextArgument argument;
      if (v.IsString()) argument.text = &v.AsString();
      else argument.converted = FromValue<std::string>(v);
      return argument;
    } else if constexpr (byReference) {
      if (v.IsNull()) throw ScriptError::NullReference();
      return *static_cast<U*>(v.DataAs(TypeOf<U>()));
    } else {
      return FromValue<U>(v);
    }
  }
};

// Keeps a reference into `owner` alive with it (and null once an owning engine object dies).
inline std::shared_ptr<engine::ObjectLife> LifeOf(const ZibScript::Value& owner) {
  auto* ref = dynamic_cast<RefBox*>(owner.GetBox().get());
  return ref ? ref->Life() : nullptr;
}

// A member or result of class kind is referenced in place; anything else is copied.
template <class M>
Value InPlace(M& member, const ZibScript::Value& owner) {
  using U = std::remove_cv_t<M>;
  if constexpr (IsVector<U>::value || IsMap<U>::value) {
    return Value::Reference(TypeOf<U>(), const_cast<U*>(&member), owner.GetBox(), LifeOf(owner));
  } else if constexpr (IsUserClass<U>) {
    const Type* type = TypeOf<U>();
    if (type->Kind() != TypeKind::Struct) {
      Value v = Reference(const_cast<U*>(&member), owner.GetBox(), LifeOf(owner));
      return v;
    }
    return ToValue(member);
  } else {
    return ToValue(member);
  }
}

template <class R, class X>
Value Result(X&& result, const ZibScript::Value& owner) {
  if constexpr (std::is_lvalue_reference_v<R>) {
    return InPlace(result, owner);
  } else {
    return ToValue(result);
  }
}

template <class Tuple, size_t Offset, size_t... I>
std::vector<const Type*> ParamTypes(std::index_sequence<I...>) {
  return {TypeOf<std::tuple_element_t<I + Offset, Tuple>>()...};
}

std::vector<ParamInfo> MakeParams(const std::vector<const Type*>& types, const std::vector<Value>& defaults);

// Calls `fn` with the receiver (when a member), `lead` arguments and then the script arguments.
template <class T, size_t Offset, class F, class Lead, size_t... I>
Value Call(F fn, const ZibScript::Value& self, Lead&& lead, Args& args, std::index_sequence<I...>) {
  using Tr = FnTraits<F>;
  using R = typename Tr::Result;
  using P = typename Tr::Params;
  auto invoke = [&]() -> decltype(auto) {
    if constexpr (Tr::isMember) {
      auto* object = static_cast<typename Tr::Class*>(static_cast<T*>(self.DataAs(TypeOf<T>())));
      if constexpr (Offset == 1) {
        return (object->*fn)(lead, ArgReader<std::tuple_element_t<I + 1, P>>::Read(args[I])...);
      } else {
        return (object->*fn)(ArgReader<std::tuple_element_t<I, P>>::Read(args[I])...);
      }
    } else {
      if constexpr (Offset == 1) {
        return fn(lead, ArgReader<std::tuple_element_t<I + 1, P>>::Read(args[I])...);
      } else {
        return fn(ArgReader<std::tuple_element_t<I, P>>::Read(args[I])...);
      }
    }
  };
  if constexpr (std::is_void_v<R>) {
    invoke();
    return ZibScript::Value();
  } else {
    return Result<R>(invoke(), self);
  }
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(const std::string& fullName, TypeKind kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Class)
      : _type(detail::CppType<T>()) {
    _type->SetFullName(fullName);
    _type->SetKind(kind);
    _type->MarkRegistered();
    const auto& builtins = Registry::Instance().Builtin();
    if (!_type->BaseType()) {
      const Type* base = kind == TypeKind::Enum ? builtins.enumBase : kind == TypeKind::Struct ? builtins.valueType : builtins.object;
      if (base != _type) _type->SetBase(base, nullptr);
    }
    Registry::Instance().IndexName(_type);
  }

  Type* GetType() const { return _type; }

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _type->SetBase(TypeOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
    return *this;
  }

  template <class I>
  TypeBuilder& Implements() {
    static_assert(std::is_base_of_v<I, T>);
    _type->AddInterface(TypeOf<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
    return *this;
  }

  // Instance field.
  template <class M, class C>
  TypeBuilder& Field(const std::string& name, M C::*member) {
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeOf<M>();
    f.declaringType = _type;
    f.getter = [member](const ZibScript::Value& self) {
      T* object = static_cast<T*>(self.DataAs(TypeOf<T>()));
      return detail::InPlace(object->*member, self);
    };
    if constexpr (!std::is_const_v<M> && std::is_copy_assignable_v<M>) {
      f.setter = [member](const ZibScript::Value& self, const ZibScript::Value& v) {
        T* object = static_cast<T*>(self.DataAs(TypeOf<T>()));
        object->*member = FromValue<M>(v);
      };
    }
    _type->AddField(std::move(f));
    return *this;
  }

  // Instance field that a copy of the object does not take over: scripts see the value.
  template <class M, class C>
  TypeBuilder& Field(const std::string& name, engine::NotCopied<M> C::*member) {
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeOf<M>();
    f.declaringType = _type;
    f.getter = [member](const ZibScript::Value& self) {
      T* object = static_cast<T*>(self.DataAs(TypeOf<T>()));
      return detail::InPlace(static_cast<M&>(object->*member), self);
    };
    f.setter = [member](const ZibScript::Value& self, const ZibScript::Value& v) {
      T* object = static_cast<T*>(self.DataAs(TypeOf<T>()));
      object->*member = FromValue<M>(v);
    };
    _type->AddField(std::move(f));
    return *this;
  }

  // Static field.
  template <class M>
  TypeBuilder& Field(const std::string& name, M* variable) {
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeOf<M>();
    f.declaringType = _type;
    f.isStatic = true;
    f.getter = [variable](const ZibScript::Value&) { return detail::InPlace(*variable, Value()); };
    if constexpr (!std::is_const_v<M> && std::is_copy_assignable_v<M>) {
      f.setter = [variable](const ZibScript::Value&, const ZibScript::Value& v) { *variable = FromValue<M>(v); };
    }
    _type->AddField(std::move(f));
    return *this;
  }

  // Read-only static field holding a fixed value (constants such as MaxValue).
  template <class M>
  TypeBuilder& Constant(const std::string& name, const M& value) {
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeOf<M>();
    f.declaringType = _type;
    f.isStatic = true;
    f.getter = [value](const ZibScript::Value&) { return ToValue(value); };
    _type->AddField(std::move(f));
    return *this;
  }

  // Getter: a const member function, or a free function (static, or taking the receiver).
  // Setter (optional): a member function taking the value, or a free function.
  template <class G, class S = std::nullptr_t>
  TypeBuilder& Property(const std::string& name, G getter, S setter = nullptr) {
    using GT = detail::FnTraits<G>;
    PropertyInfo p;
    p.name = name;
    p.propertyType = TypeOf<typename GT::Result>();
    p.declaringType = _type;
    p.isStatic = !GT::isMember && std::tuple_size_v<typename GT::Params> == 0;
    p.getter = [getter](const ZibScript::Value& self, const Args&) {
      Args none;
      return detail::Call<T, ReceiverOffset<G, 0>()>(getter, self, ReceiverOf<G, 0>(self), none, std::make_index_sequence<0>());
    };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      p.setter = [setter](const ZibScript::Value& self, const Args&, const ZibScript::Value& v) {
        Args one{v};
        detail::Call<T, ReceiverOffset<S, 1>()>(setter, self, ReceiverOf<S, 1>(self), one, std::make_index_sequence<1>());
      };
    }
    _type->AddProperty(std::move(p));
    return *this;
  }

  // The indexer property "Item": R Get(I...) const and void Set(I..., V), or free functions
  // taking the receiver first: R Get(const T&, I...) and void Set(T&, I..., V).
  template <class G, class S = std::nullptr_t>
  TypeBuilder& Indexer(G getter, S setter = nullptr) {
    using GT = detail::FnTraits<G>;
    using GP = typename GT::Params;
    constexpr size_t offset = GT::isMember ? 0 : 1;
    constexpr size_t n = std::tuple_size_v<GP> - offset;
    PropertyInfo p;
    p.name = "Item";
    p.propertyType = TypeOf<typename GT::Result>();
    p.declaringType = _type;
    p.indexParameters = detail::MakeParams(detail::ParamTypes<GP, offset>(std::make_index_sequence<n>()), {});
    p.getter = [getter](const ZibScript::Value& self, const Args& index) {
      Args a = index;
      if (a.size() != n) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
      return detail::Call<T, offset>(getter, self, IndexerReceiver<G, offset>(self), a, std::make_index_sequence<n>());
    };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      constexpr size_t setterOffset = detail::FnTraits<S>::isMember ? 0 : 1;
      p.setter = [setter](const ZibScript::Value& self, const Args& index, const ZibScript::Value& v) {
        Args a = index;
        if (a.size() != n) throw ScriptError("Parameter count mismatch.", ScriptErrorKind::Argument);
        a.push_back(v);
        detail::Call<T, setterOffset>(setter, self, IndexerReceiver<S, setterOffset>(self), a, std::make_index_sequence<n + 1>());
      };
    }
    _type->AddProperty(std::move(p));
    return *this;
  }

  // A member function is an instance method; a free function a static one.
  template <class F>
  TypeBuilder& Method(const std::string& name, F fn, const std::vector<Value>& defaults = {}) {
    AddMethod<F, 0>(name, fn, defaults, 0, !detail::FnTraits<F>::isMember);
    return *this;
  }

  template <class F>
  TypeBuilder& Operator(const std::string& name, F fn) {
    static_assert(!detail::FnTraits<F>::isMember, "operator methods are free functions");
    return Method(name, fn);
  }

  // An instance method written as a free function whose first parameter is the receiver.
  template <class F>
  TypeBuilder& Extension(const std::string& name, F fn, const std::vector<Value>& defaults = {}) {
    using Tr = detail::FnTraits<F>;
    using P = typename Tr::Params;
    constexpr size_t n = std::tuple_size_v<P> - 1;
    MethodInfo m;
    m.name = name;
    m.declaringType = _type;
    m.returnType = TypeOf<typename Tr::Result>();
    m.parameters = detail::MakeParams(detail::ParamTypes<P, 1>(std::make_index_sequence<n>()), defaults);
    m.invoke = [fn](const MethodInfo&, const ZibScript::Value& self, Args& args) {
      using Self = std::tuple_element_t<0, P>;
      return detail::Call<T, 1>(fn, self, detail::ArgReader<Self>::Read(ReceiverValue(self)), args, std::make_index_sequence<n>());
    };
    _type->AddMethod(std::move(m));
    return *this;
  }

  // A generic method of `arity` type parameters; `fn` takes the type arguments first.
  template <class F>
  TypeBuilder& GenericMethod(const std::string& name, int arity, F fn, const std::vector<Value>& defaults = {}) {
    AddMethod<F, 1>(name, fn, defaults, arity, !detail::FnTraits<F>::isMember);
    return *this;
  }

  // Public C++ members that scripts are not meant to reach, and why; the reach test fails on a
  // public member that is neither registered nor named here.
  TypeBuilder& Unreachable(std::initializer_list<const char*> members, const std::string& reason) {
    for (const char* member : members) _type->AddUnreachable(member, reason);
    return *this;
  }

  template <class... A>
  TypeBuilder& Constructor(const std::vector<Value>& defaults = {}) {
    ConstructorInfo c;
    c.declaringType = _type;
    c.parameters = detail::MakeParams({TypeOf<A>()...}, defaults);
    c.invoke = [](Args& args) { return Construct<A...>(args, std::index_sequence_for<A...>()); };
    _type->AddConstructor(std::move(c));
    return *this;
  }

  // Text form: std::string (T::*)() const, or std::string (*)(const T&).
  template <class F>
  TypeBuilder& ToString(F fn) {
    _type->MutableOps().toString = [fn](const ZibScript::Value& self) -> std::string {
      T* object = static_cast<T*>(self.DataAs(TypeOf<T>()));
      if constexpr (detail::FnTraits<F>::isMember) {
        return (object->*fn)();
      } else {
        return fn(*object);
      }
    };
    return *this;
  }

  // One member of an enumeration.
  TypeBuilder& EnumMember(const std::string& name, T value) {
    static_assert(std::is_enum_v<T>);
    _type->AddEnumMember(name, static_cast<int64_t>(value));
    return *this;
  }
  // Every member of the enumeration's one name table (engine/EnumNames.h).
  template <std::size_t N>
  TypeBuilder& EnumMembers(const engine::EnumName<T> (&table)[N]) {
    for (const engine::EnumName<T>& entry : table) EnumMember(entry.name, entry.value);
    return *this;
  }

 private:
  // A free function with one parameter more than the accessor needs (`expected`) takes the
  // receiver first; with exactly `expected` it is static.
  template <class F, size_t Expected>
  static constexpr size_t ReceiverOffset() {
    using Tr = detail::FnTraits<F>;
    if constexpr (Tr::isMember) {
      return 0;
    } else {
      return std::tuple_size_v<typename Tr::Params> == Expected + 1 ? 1 : 0;
    }
  }

  template <class F, size_t Expected>
  static decltype(auto) ReceiverOf(const ZibScript::Value& self) {
    if constexpr (ReceiverOffset<F, Expected>() == 1) {
      using First = std::tuple_element_t<0, typename detail::FnTraits<F>::Params>;
      if constexpr (std::is_pointer_v<First>) {
        return static_cast<T*>(self.DataAs(TypeOf<T>()));
      } else {
        return detail::ArgReader<First>::Read(ReceiverValue(self));
      }
    } else {
      return 0;
    }
  }

  template <class F, size_t Offset>
  static decltype(auto) IndexerReceiver(const ZibScript::Value& self) {
    if constexpr (Offset == 1) {
      using First = std::tuple_element_t<0, typename detail::FnTraits<F>::Params>;
      return detail::ArgReader<First>::Read(ReceiverValue(self));
    } else {
      return 0;
    }
  }

  static const ZibScript::Value& ReceiverValue(const ZibScript::Value& self) {
    if (self.IsNull()) throw ScriptError::NullReference();
    return self;
  }

  template <class F, size_t Offset>
  void AddMethod(const std::string& name, F fn, const std::vector<ZibScript::Value>& defaults, int arity, bool isStatic) {
    using Tr = detail::FnTraits<F>;
    using P = typename Tr::Params;
    constexpr size_t n = std::tuple_size_v<P> - Offset;
    MethodInfo m;
    m.name = name;
    m.declaringType = _type;
    m.isStatic = isStatic;
    m.returnType = TypeOf<typename Tr::Result>();
    m.parameters = detail::MakeParams(detail::ParamTypes<P, Offset>(std::make_index_sequence<n>()), defaults);
    m.genericParameterCount = arity;
    m.invoke = [fn](const MethodInfo& self, const ZibScript::Value& target, Args& args) {
      if constexpr (Offset == 1) {
        return detail::Call<T, 1>(fn, target, self.genericArguments, args, std::make_index_sequence<n>());
      } else {
        (void)self;
        return detail::Call<T, 0>(fn, target, 0, args, std::make_index_sequence<n>());
      }
    };
    _type->AddMethod(std::move(m));
  }

  template <class... A, size_t... I>
  static ZibScript::Value Construct(Args& args, std::index_sequence<I...>) {
    const Type* type = TypeOf<T>();
    if (type->Kind() == TypeKind::Struct) {
      if constexpr (std::is_constructible_v<T, A...>) {
        return ZibScript::Value(std::make_shared<ValueBox<T>>(type, T(detail::ArgReader<A>::Read(args[I])...)));
      } else {
        return ZibScript::Value(std::make_shared<ValueBox<T>>(type, T{detail::ArgReader<A>::Read(args[I])...}));
      }
    }
    auto object = std::make_shared<T>(detail::ArgReader<A>::Read(args[I])...);
    return detail::Reference(object.get(), object, nullptr);
  }

  Type* _type;
};

}  // namespace ZibScript

// Runs a registration function once, at start-up, from the source that holds it.
#define ZIBSCRIPT_REGISTER(Name)                                                            \
  static void ZibScriptRegister_##Name();                                                   \
  [[maybe_unused]] static const bool zibScriptRegistered_##Name = (ZibScriptRegister_##Name(), true); \
  static void ZibScriptRegister_##Name()
