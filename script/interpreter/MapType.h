#pragma once
// Dictionary<K,V> over a C++ std::map or std::unordered_map, so that game fields of those
// types are reached in place; dictionaries of other key and value types are made with erased
// storage on demand (DictionaryType.cpp). Both show scripts the same members.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "script/interpreter/ListType.h"

namespace ZibScript {

namespace detail {

// The name of Dictionary<K,V>, the KeyValuePair<K,V> type and one pair of it.
std::string DictionaryName(const Type* key, const Type* value);
const Type* KeyValuePairType(const Type* key, const Type* value);
Value MakeKeyValuePair(const Type* pairType, const Value& key, const Value& value);
// The type for this storage (null: erased); `created` tells a new one.
Type* NewDictionaryType(const Type* key, const Type* value, const std::type_info* storage, bool& created);
// Adds Count, Item, Keys, Values, Add, ContainsKey, ContainsValue, Remove and Clear given the
// storage's primitive operations.
struct MapOps {
  std::function<size_t(const Value& self)> count;
  std::function<bool(const Value& self, const Value& key, Value* found)> find;
  std::function<void(const Value& self, const Value& key, const Value& value)> put;
  std::function<bool(const Value& self, const Value& key)> erase;
  std::function<void(const Value& self)> clear;
  std::function<std::vector<std::pair<Value, Value>>(const Value& self)> entries;
};
void BuildDictionaryMembers(Type& type, const Type* key, const Type* value, MapOps ops);

template <class M>
void BuildMapMembers(Type& type, const Type* key, const Type* value) {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  const Type* self = &type;
  auto map = [self](const Value& v) -> M& { return *static_cast<M*>(v.DataAs(self)); };
  type.MutableOps().createDefault = [self]() -> Value {
    auto m = std::make_shared<M>();
    return Value::Reference(self, m.get(), m);
  };
  type.MutableOps().copy = [](void* dst, const void* src) { *static_cast<M*>(dst) = *static_cast<const M*>(src); };
  MapOps ops;
  ops.count = [map](const Value& v) { return map(v).size(); };
  ops.find = [map](const Value& v, const Value& k, Value* found) {
    M& m = map(v);
    auto it = m.find(FromValue<K>(k));
    if (it == m.end()) return false;
    if (found) *found = ToValue(it->second);
    return true;
  };
  ops.put = [map](const Value& v, const Value& k, const Value& x) { map(v)[FromValue<K>(k)] = FromValue<V>(x); };
  ops.erase = [map](const Value& v, const Value& k) { return map(v).erase(FromValue<K>(k)) > 0; };
  ops.clear = [map](const Value& v) { map(v).clear(); };
  ops.entries = [map](const Value& v) {
    std::vector<std::pair<Value, Value>> out;
    for (const auto& [k, x] : map(v)) out.emplace_back(ToValue(k), ToValue(x));
    return out;
  };
  BuildDictionaryMembers(type, key, value, std::move(ops));
}

}  // namespace detail

template <class M>
const Type* MapTypeOf() {
  Registry::Instance();  // first use registers the built-ins outside the guarded initialiser below
  static const Type* type = [] {
    const Type* key = TypeOf<typename M::key_type>();
    const Type* value = TypeOf<typename M::mapped_type>();
    bool created = false;
    Type* t = detail::NewDictionaryType(key, value, &typeid(M), created);
    if (created) detail::BuildMapMembers<M>(*t, key, value);
    return t;
  }();
  return type;
}

}  // namespace ZibScript
