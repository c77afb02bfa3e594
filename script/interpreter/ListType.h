#pragma once
// List<T>: the generic list of the language library. A C++ std::vector<T> is seen as
// List<T> (fields of that type are reached in place); a list of a type that no C++ code
// instantiates is made on demand with erased storage, so scripts see no difference.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/Marshal.h"

namespace ZibScript {

// Equality as the language library's Equals: numbers of one type and texts by value,
// structures member by member, everything else by identity.
bool ObjectEquals(const Value& a, const Value& b);

namespace detail {

template <class S>
struct ListElement {
  static Value Out(const S& e) { return ToValue(e); }
  static S In(const Value& v) { return FromValue<S>(v); }
  static bool Equal(const S& a, const Value& b) { return ObjectEquals(ToValue(a), b); }
};

// Erased storage: elements already are values of the element type.
template <>
struct ListElement<Value> {
  static Value Out(const Value& e);
  static Value In(const Value& v) { return v; }
  static bool Equal(const Value& a, const Value& b) { return ObjectEquals(a, b); }
};

// The list type over `element` with this storage (null: erased); `created` tells a new one.
Type* NewListType(const Type* element, const std::type_info* storage, bool& created);

template <class S>
void BuildListMembers(Type& type, const Type* element) {
  using L = std::vector<S>;
  const Type* self = &type;
  const Type* int32 = Registry::Instance().Builtin().int32;
  const Type* boolean = Registry::Instance().Builtin().boolean;
  auto list = [self](const Value& v) -> L& { return *static_cast<L*>(v.DataAs(self)); };
  auto index = [](const L& l, const Value& i) -> size_t {
    int32_t n = FromValue<int32_t>(i);
    if (n < 0 || static_cast<size_t>(n) >= l.size()) throw ScriptError::IndexOutOfRange();
    return static_cast<size_t>(n);
  };
  type.MutableOps().createDefault = [self]() -> Value {
    auto l = std::make_shared<L>();
    return Value::Reference(self, l.get(), l);
  };
  type.MutableOps().copy = [](void* dst, const void* src) { *static_cast<L*>(dst) = *static_cast<const L*>(src); };
  type.MutableOps().enumerate = [list](const Value& v) {
    std::vector<Value> out;
    for (const S& e : list(v)) out.push_back(ListElement<S>::Out(e));
    return out;
  };
  ConstructorInfo ctor;
  ctor.declaringType = self;
  ctor.invoke = [self](Args&) { return self->GetOps().createDefault(); };
  type.AddConstructor(std::move(ctor));

  PropertyInfo count;
  count.name = "Count";
  count.propertyType = int32;
  count.declaringType = self;
  count.getter = [list](const Value& v, const Args&) { return Value::Int32(static_cast<int32_t>(list(v).size())); };
  type.AddProperty(std::move(count));

  PropertyInfo item;
  item.name = "Item";
  item.propertyType = element;
  item.declaringType = self;
  item.indexParameters = {ParamInfo{"index", int32, false, Value()}};
  item.getter = [list, index](const Value& v, const Args& i) {
    L& l = list(v);
    return ListElement<S>::Out(l[index(l, i.at(0))]);
  };
  item.setter = [list, index](const Value& v, const Args& i, const Value& x) {
    L& l = list(v);
    l[index(l, i.at(0))] = ListElement<S>::In(x);
  };
  type.AddProperty(std::move(item));

  auto method = [&](const char* name, const Type* result, std::vector<ParamInfo> params,
                    std::function<Value(const Value&, Args&)> body) {
    MethodInfo m;
    m.name = name;
    m.declaringType = self;
    m.returnType = result;
    m.parameters = std::move(params);
    m.invoke = [body](const MethodInfo&, const Value& target, Args& args) { return body(target, args); };
    type.AddMethod(std::move(m));
  };
  ParamInfo item0{"item", element, false, Value()};
  ParamInfo index0{"index", int32, false, Value()};
  method("Add", nullptr, {item0}, [list](const Value& v, Args& a) {
    list(v).push_back(ListElement<S>::In(a[0]));
    return Value();
  });
  method("Insert", nullptr, {index0, item0}, [list](const Value& v, Args& a) {
    L& l = list(v);
    int32_t n = FromValue<int32_t>(a[0]);
    if (n < 0 || static_cast<size_t>(n) > l.size()) throw ScriptError::IndexOutOfRange();
    l.insert(l.begin() + n, ListElement<S>::In(a[1]));
    return Value();
  });
  method("RemoveAt", nullptr, {index0}, [list, index](const Value& v, Args& a) {
    L& l = list(v);
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(index(l, a[0])));
    return Value();
  });
  auto find = [list](const Value& v, const Value& x) -> int32_t {
    L& l = list(v);
    for (size_t i = 0; i < l.size(); ++i)
      if (ListElement<S>::Equal(l[i], x)) return static_cast<int32_t>(i);
    return -1;
  };
  method("IndexOf", int32, {item0}, [find](const Value& v, Args& a) { return Value::Int32(find(v, a[0])); });
  method("Contains", boolean, {item0}, [find](const Value& v, Args& a) { return Value::Boolean(find(v, a[0]) >= 0); });
  method("Remove", boolean, {item0}, [list, find](const Value& v, Args& a) {
    int32_t i = find(v, a[0]);
    if (i >= 0) list(v).erase(list(v).begin() + i);
    return Value::Boolean(i >= 0);
  });
  method("Clear", nullptr, {}, [list](const Value& v, Args&) {
    list(v).clear();
    return Value();
  });
}

}  // namespace detail

// List<T> of a C++ element type, stored as std::vector<T>.
template <class T>
const Type* ListTypeOf() {
  Registry::Instance();  // first use registers the built-ins outside the guarded initialiser below
  static const Type* type = [] {
    const Type* element = TypeOf<T>();
    bool created = false;
    Type* t = detail::NewListType(element, &typeid(std::vector<T>), created);
    if (created) detail::BuildListMembers<T>(*t, element);
    return t;
  }();
  return type;
}

}  // namespace ZibScript
