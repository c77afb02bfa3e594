// Dictionary<K,V> and KeyValuePair<K,V> of the language library for any key and value types.
// Erased dictionaries compare keys with the library's Equals and keep insertion order (the
// order enumeration gives); C++ maps (MapType.h) keep their own order.

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "script/interpreter/MapType.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

namespace {

using Entry = std::pair<Value, Value>;
using Entries = std::vector<Entry>;

const char* PAIR_DEFINITION = "System.Collections.Generic.KeyValuePair`2";
const char* DICTIONARY_DEFINITION = "System.Collections.Generic.Dictionary`2";

// The default of a reference type is null, an empty Value; only value types build a default of
// their own.
Value DefaultOf(const Type* t) { return t->IsValueType() ? t->CreateDefault() : Value(); }
Value Copy(const Value& v) { return detail::ListElement<Value>::Out(v); }

// The result doubles as the registry's lookup key, so the same two types must give the same text
// each time. A System.String key and a System.Int32 value add [System.String,System.Int32] to the
// definition's name, with no space after the comma.
std::string InstanceName(const char* definition, const Type* key, const Type* value) {
  return std::string(definition) + "[" + key->FullName() + "," + value->FullName() + "]";
}

// With storage, the type is the one the registry keeps for that C++ type, so its name and kind are
// set here afterwards and not at creation. The name is indexed before the caller adds members, so
// a lookup by name during that work already finds the type.
Type* NewGenericInstance(const Type* definition, const std::string& name, const TypeArgs& args, TypeKind kind,
                         const std::type_info* storage) {
  Registry& r = Registry::Instance();
  Type* t = storage ? r.ForCpp(*storage, nullptr) : r.CreateType(name, kind);
  t->SetFullName(name);
  t->SetKind(kind);
  t->SetBase(kind == TypeKind::Struct ? r.Builtin().valueType : r.Builtin().object, nullptr);
  t->SetGenericDefinition(definition, args);
  t->MarkRegistered();
  r.IndexName(t);
  return t;
}

PropertyInfo Property(const char* name, const Type* type, const Type* owner, std::function<Value(const Value&, const Args&)> get) {
  PropertyInfo p;
  p.name = name;
  p.propertyType = type;
  p.declaringType = owner;
  p.getter = std::move(get);
  return p;
}

MethodInfo Method(const char* name, const Type* owner, const Type* result, std::vector<ParamInfo> params,
                  std::function<Value(const Value&, Args&)> body) {
  MethodInfo m;
  m.name = name;
  m.declaringType = owner;
  m.returnType = result;
  m.parameters = std::move(params);
  m.invoke = [body](const MethodInfo&, const Value& target, Args& args) { return body(target, args); };
  return m;
}

// A pair type seen before comes back from the name index. The operations of a new one treat the
// data as an Entry, so its values must be boxed as an Entry, as MakeKeyValuePair does.
const Type* MakePair(const Type* definition, const TypeArgs& args) {
  std::string name = InstanceName(PAIR_DEFINITION, args[0], args[1]);
  if (const Type* existing = Registry::Instance().FindIndexed(name)) return existing;
  Type* t = NewGenericInstance(definition, name, args, TypeKind::Struct, nullptr);
  const Type* self = t;
  const Type* key = args[0];
  const Type* value = args[1];
  t->MutableOps().createDefault = [self, key, value]() {
    return Value(std::make_shared<ValueBox<Entry>>(self, Entry{DefaultOf(key), DefaultOf(value)}));
  };
  // Assigns into an Entry that must already be constructed. Each half goes through Copy and not
  // plain pair assignment, so a key or value that is itself a structure follows the same rule as a
  // list element.
  t->MutableOps().copy = [](void* dst, const void* src) {
    auto* d = static_cast<Entry*>(dst);
    const auto* s = static_cast<const Entry*>(src);
    d->first = Copy(s->first);
    d->second = Copy(s->second);
  };
  t->MutableOps().equals = [](const void* a, const void* b) {
    const auto* x = static_cast<const Entry*>(a);
    const auto* y = static_cast<const Entry*>(b);
    return ObjectEquals(x->first, y->first) && ObjectEquals(x->second, y->second);
  };
  t->MutableOps().toString = [self](const Value& v) {
    const auto* e = static_cast<const Entry*>(v.DataAs(self));
    return "[" + e->first.ToString() + ", " + e->second.ToString() + "]";
  };
  t->AddProperty(Property("Key", key, self, [self](const Value& v, const Args&) { return Copy(static_cast<Entry*>(v.DataAs(self))->first); }));
  t->AddProperty(
      Property("Value", value, self, [self](const Value& v, const Args&) { return Copy(static_cast<Entry*>(v.DataAs(self))->second); }));
  ConstructorInfo ctor;
  ctor.declaringType = self;
  ctor.parameters = {ParamInfo{"key", key, false, Value()}, ParamInfo{"value", value, false, Value()}};
  ctor.invoke = [self](Args& a) { return detail::MakeKeyValuePair(self, a[0], a[1]); };
  t->AddConstructor(std::move(ctor));
  return t;
}

// Keeps the data as a vector of entries searched from the front, so a lookup costs one
// ObjectEquals call for each entry it passes.
const Type* MakeErasedDictionary(const TypeArgs& args) {
  bool created = false;
  Type* t = detail::NewDictionaryType(args[0], args[1], nullptr, created);
  // A type that already existed may be stored as a C++ map. Installing the vector operations below
  // on it would make them read that map as Entries.
  if (!created) return t;
  const Type* self = t;
  auto entries = [self](const Value& v) -> Entries& { return *static_cast<Entries*>(v.DataAs(self)); };
  auto locate = [entries](const Value& v, const Value& k) {
    Entries& list = entries(v);
    for (auto it = list.begin(); it != list.end(); ++it)
      if (ObjectEquals(it->first, k)) return it;
    return list.end();
  };
  t->MutableOps().createDefault = [self]() {
    auto data = std::make_shared<Entries>();
    return Value::Reference(self, data.get(), data);
  };
  detail::MapOps ops;
  ops.count = [entries](const Value& v) { return entries(v).size(); };
  // A null found asks only whether the key is there and saves the copy; Add and ContainsKey call
  // it that way.
  ops.find = [entries, locate](const Value& v, const Value& k, Value* found) {
    auto it = locate(v, k);
    if (it == entries(v).end()) return false;
    if (found) *found = Copy(it->second);
    return true;
  };
  // Replacing keeps the entry's place and its first key: with a and b stored, putting a again
  // leaves the order a, b and changes only the value of a.
  ops.put = [entries, locate](const Value& v, const Value& k, const Value& x) {
    auto it = locate(v, k);
    if (it == entries(v).end()) {
      entries(v).emplace_back(Copy(k), Copy(x));
    } else {
      it->second = Copy(x);
    }
  };
  ops.erase = [entries, locate](const Value& v, const Value& k) {
    auto it = locate(v, k);
    if (it == entries(v).end()) return false;
    entries(v).erase(it);
    return true;
  };
  ops.clear = [entries](const Value& v) { entries(v).clear(); };
  // The deduced return type drops the reference, so the caller gets its own copy of the vector and
  // can loop over it while the dictionary changes.
  ops.entries = [entries](const Value& v) { return entries(v); };
  detail::BuildDictionaryMembers(*t, args[0], args[1], std::move(ops));
  return t;
}

}  // namespace

namespace detail {

std::string DictionaryName(const Type* key, const Type* value) { return InstanceName(DICTIONARY_DEFINITION, key, value); }

// Goes through the generic factory, which ends in MakePair and so reuses an existing type.
// RegisterDictionaryTypes must have run, as the open type is looked up by name and used at once.
const Type* KeyValuePairType(const Type* key, const Type* value) {
  return Registry::Instance().FindIndexed(PAIR_DEFINITION)->MakeGenericType({key, value});
}

Value MakeKeyValuePair(const Type* pairType, const Value& key, const Value& value) {
  return Value(std::make_shared<ValueBox<Entry>>(pairType, Entry{Copy(key), Copy(value)}));
}

// Caches one type per key, value and storage. When created comes back true, the type has no
// members yet and the caller has to build them; when false, it is to be used as it is.
Type* NewDictionaryType(const Type* key, const Type* value, const std::type_info* storage, bool& created) {
  static std::map<std::tuple<const Type*, const Type*, const std::type_info*>, Type*> dictionaries;
  created = false;
  auto k = std::make_tuple(key, value, storage);
  auto it = dictionaries.find(k);
  if (it != dictionaries.end()) return it->second;
  if (!storage) {
    // As for lists: a script's Dictionary<K,V> is the game's own map type when there is one.
    for (auto& [existingKey, existing] : dictionaries) {
      if (std::get<0>(existingKey) != key || std::get<1>(existingKey) != value || !std::get<2>(existingKey)) continue;
      std::string name = DictionaryName(key, value);
      // The name was made from the full names of the key and value types. If either has been
      // renamed since, it is made again and indexed, so that a search under the current name finds
      // this type.
      if (existing->FullName() != name) {
        existing->SetFullName(name);
        Registry::Instance().IndexName(existing);
      }
      return existing;
    }
  }
  const Type* definition = Registry::Instance().Builtin().dictionaryDefinition;
  Type* t = NewGenericInstance(definition, DictionaryName(key, value), {key, value}, TypeKind::Class, storage);
  dictionaries[k] = t;
  created = true;
  return t;
}

// Reaches the data only through ops, so one set of members serves both the entry vector and C++
// maps. The ops must have been made for the same type, key and value.
void BuildDictionaryMembers(Type& type, const Type* key, const Type* value, MapOps ops) {
  const Type* self = &type;
  const Type* pair = KeyValuePairType(key, value);
  const auto& b = Registry::Instance().Builtin();
  auto o = std::make_shared<MapOps>(std::move(ops));
  auto checkKey = [](const Value& k) {
    if (k.IsNull()) throw ScriptError("Value cannot be null. (Parameter 'key')", ScriptErrorKind::Argument);
  };
  // The pairs are all made before the script's loop starts, so changes to the dictionary during
  // the loop do not alter the sequence it walks.
  type.MutableOps().enumerate = [o, pair](const Value& v) {
    std::vector<Value> out;
    for (const auto& [k, x] : o->entries(v)) out.push_back(MakeKeyValuePair(pair, k, x));
    return out;
  };
  ConstructorInfo ctor;
  ctor.declaringType = self;
  // Looks up createDefault when a script constructs a dictionary, not now, so that operation may
  // also be set after the members are built.
  ctor.invoke = [self](Args&) { return self->GetOps().createDefault(); };
  type.AddConstructor(std::move(ctor));

  type.AddProperty(Property("Count", b.int32, self, [o](const Value& v, const Args&) { return Value::Int32(static_cast<int32_t>(o->count(v))); }));
  // Reading a missing key throws, while the setter below adds the key or replaces its value.
  PropertyInfo item = Property("Item", value, self, [o, checkKey](const Value& v, const Args& i) {
    checkKey(i.at(0));
    Value found;
    if (!o->find(v, i.at(0), &found)) throw ScriptError::KeyNotFound(i.at(0).ToString());
    return found;
  });
  item.indexParameters = {ParamInfo{"key", key, false, Value()}};
  item.setter = [o, checkKey](const Value& v, const Args& i, const Value& x) {
    checkKey(i.at(0));
    o->put(v, i.at(0), x);
  };
  type.AddProperty(std::move(item));
  // Keys and Values are copies taken when read.
  auto listOf = [](const Type* element) { return Registry::Instance().FindType("System.Collections.Generic.List`1[" + element->FullName() + "]"); };
  // The list type is looked up once, while the members are built, so the library's List must be
  // resolvable by then. The list itself is made anew on each read and filled in the order of
  // entries.
  auto collect = [o](bool keys, const Type* listType) {
    return [o, keys, listType](const Value& v, const Args&) {
      Value list = listType->CreateDefault();
      for (const auto& [k, x] : o->entries(v)) Registry::Instance().Append(list, keys ? k : x);
      return list;
    };
  };
  type.AddProperty(Property("Keys", listOf(key), self, collect(true, listOf(key))));
  type.AddProperty(Property("Values", listOf(value), self, collect(false, listOf(value))));

  ParamInfo keyParam{"key", key, false, Value()};
  ParamInfo valueParam{"value", value, false, Value()};
  // The test has to come before put, which would replace the value silently. Adding the same key
  // twice throws and leaves the first value in place.
  type.AddMethod(Method("Add", self, nullptr, {keyParam, valueParam}, [o, checkKey](const Value& v, Args& a) {
    checkKey(a[0]);
    if (o->find(v, a[0], nullptr))
      throw ScriptError("An item with the same key has already been added. Key: " + a[0].ToString(), ScriptErrorKind::Argument);
    o->put(v, a[0], a[1]);
    return Value();
  }));
  type.AddMethod(Method("ContainsKey", self, b.boolean, {keyParam}, [o, checkKey](const Value& v, Args& a) {
    checkKey(a[0]);
    return Value::Boolean(o->find(v, a[0], nullptr));
  }));
  // There is no null check, since null is a legal value to look for. The scan stops at the first
  // equal value.
  type.AddMethod(Method("ContainsValue", self, b.boolean, {valueParam}, [o](const Value& v, Args& a) {
    for (const auto& entry : o->entries(v))
      if (ObjectEquals(entry.second, a[0])) return Value::Boolean(true);
    return Value::Boolean(false);
  }));
  type.AddMethod(Method("Remove", self, b.boolean, {keyParam}, [o, checkKey](const Value& v, Args& a) {
    checkKey(a[0]);
    return Value::Boolean(o->erase(v, a[0]));
  }));
  type.AddMethod(Method("Clear", self, nullptr, {}, [o](const Value& v, Args&) {
    o->clear(v);
    return Value();
  }));
}

}  // namespace detail

// Has to run before a closed pair or dictionary type is asked for: KeyValuePairType finds its
// definition by name, and NewDictionaryType takes its own from the builtins set at the end.
void RegisterDictionaryTypes() {
  Registry& r = Registry::Instance();
  Type* pairs = r.CreateType(PAIR_DEFINITION, TypeKind::GenericDefinition);
  Type* dictionaries = r.CreateType(DICTIONARY_DEFINITION, TypeKind::GenericDefinition);
  for (Type* definition : {pairs, dictionaries}) {
    definition->SetBase(r.Builtin().object, nullptr);
    definition->MarkRegistered();
    r.IndexName(definition);
  }
  const Type* pairDefinition = pairs;
  pairs->SetGenericFactory(2, [pairDefinition](const TypeArgs& args) { return MakePair(pairDefinition, args); });
  // The name is tried first because the type may already exist, built by an earlier request or for
  // a C++ map.
  dictionaries->SetGenericFactory(2, [](const TypeArgs& args) -> const Type* {
    if (const Type* existing = Registry::Instance().FindIndexed(detail::DictionaryName(args[0], args[1]))) return existing;
    return MakeErasedDictionary(args);
  });
  r.MutableBuiltins().dictionaryDefinition = dictionaries;
}

}  // namespace ZibScript
