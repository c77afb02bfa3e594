// Dictionary<K,V> and KeyValuePair<K,V> of the language library, made on demand for any
// key and value types. Keys are compared with the library's Equals; entries keep their
// insertion order (a removal closes the gap), which is the order enumeration gives.

#include <memory>
#include <utility>
#include <vector>

#include "script/interpreter/ListType.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

namespace {

using Entry = std::pair<Value, Value>;
using Entries = std::vector<Entry>;

Value DefaultOf(const Type* t) { return t->IsValueType() ? t->CreateDefault() : Value(); }

const Type* PairType(const Type* key, const Type* value);

Type* NewGenericInstance(const Type* definition, const std::string& name, const TypeArgs& args, TypeKind kind) {
  Registry& r = Registry::Instance();
  Type* t = r.CreateType(name, kind);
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

const Type* MakePair(const Type* definition, const TypeArgs& args) {
  std::string name = definition->FullName() + "[" + args[0]->FullName() + "," + args[1]->FullName() + "]";
  if (const Type* existing = Registry::Instance().FindIndexed(name)) return existing;
  Type* t = NewGenericInstance(definition, name, args, TypeKind::Struct);
  const Type* self = t;
  const Type* key = args[0];
  const Type* value = args[1];
  t->MutableOps().createDefault = [self, key, value]() {
    return Value(std::make_shared<ValueBox<Entry>>(self, Entry{DefaultOf(key), DefaultOf(value)}));
  };
  t->MutableOps().copy = [](void* dst, const void* src) {
    auto* d = static_cast<Entry*>(dst);
    const auto* s = static_cast<const Entry*>(src);
    d->first = detail::ListElement<Value>::Out(s->first);
    d->second = detail::ListElement<Value>::Out(s->second);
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
  t->AddProperty(Property("Key", key, self, [self](const Value& v, const Args&) {
    return detail::ListElement<Value>::Out(static_cast<Entry*>(v.DataAs(self))->first);
  }));
  t->AddProperty(Property("Value", value, self, [self](const Value& v, const Args&) {
    return detail::ListElement<Value>::Out(static_cast<Entry*>(v.DataAs(self))->second);
  }));
  ConstructorInfo ctor;
  ctor.declaringType = self;
  ctor.parameters = {ParamInfo{"key", key, false, Value()}, ParamInfo{"value", value, false, Value()}};
  ctor.invoke = [self](Args& a) {
    return Value(std::make_shared<ValueBox<Entry>>(self, Entry{detail::ListElement<Value>::Out(a[0]), detail::ListElement<Value>::Out(a[1])}));
  };
  t->AddConstructor(std::move(ctor));
  return t;
}

const Type* MakeDictionary(const Type* definition, const TypeArgs& args) {
  std::string name = definition->FullName() + "[" + args[0]->FullName() + "," + args[1]->FullName() + "]";
  if (const Type* existing = Registry::Instance().FindIndexed(name)) return existing;
  Type* t = NewGenericInstance(definition, name, args, TypeKind::Class);
  const Type* self = t;
  const Type* key = args[0];
  const Type* value = args[1];
  const Type* pair = PairType(key, value);
  const auto& b = Registry::Instance().Builtin();
  auto entries = [self](const Value& v) -> Entries& { return *static_cast<Entries*>(v.DataAs(self)); };
  auto find = [entries](const Value& v, const Value& k) -> Entries::iterator {
    if (k.IsNull()) throw ScriptError("Value cannot be null. (Parameter 'key')", ScriptErrorKind::Argument);
    Entries& list = entries(v);
    for (auto it = list.begin(); it != list.end(); ++it)
      if (ObjectEquals(it->first, k)) return it;
    return list.end();
  };
  t->MutableOps().createDefault = [self]() {
    auto data = std::make_shared<Entries>();
    return Value::Reference(self, data.get(), data);
  };
  t->MutableOps().enumerate = [entries, pair](const Value& v) {
    std::vector<Value> out;
    for (const Entry& e : entries(v)) {
      Value item = pair->CreateDefault();
      pair->GetOps().copy(item.Data(), &e);
      out.push_back(item);
    }
    return out;
  };
  ConstructorInfo ctor;
  ctor.declaringType = self;
  ctor.invoke = [self](Args&) { return self->GetOps().createDefault(); };
  t->AddConstructor(std::move(ctor));

  t->AddProperty(Property("Count", b.int32, self, [entries](const Value& v, const Args&) {
    return Value::Int32(static_cast<int32_t>(entries(v).size()));
  }));
  PropertyInfo item = Property("Item", value, self, [find, entries](const Value& v, const Args& i) {
    auto it = find(v, i.at(0));
    if (it == entries(v).end()) throw ScriptError::KeyNotFound(i.at(0).ToString());
    return detail::ListElement<Value>::Out(it->second);
  });
  item.indexParameters = {ParamInfo{"key", key, false, Value()}};
  item.setter = [find, entries](const Value& v, const Args& i, const Value& x) {
    auto it = find(v, i.at(0));
    if (it == entries(v).end()) {
      entries(v).emplace_back(detail::ListElement<Value>::Out(i.at(0)), detail::ListElement<Value>::Out(x));
    } else {
      it->second = detail::ListElement<Value>::Out(x);
    }
  };
  t->AddProperty(std::move(item));
  auto listOf = [](const Type* element) {
    return Registry::Instance().FindType("System.Collections.Generic.List`1[" + element->FullName() + "]");
  };
  // Keys and Values are copies taken when read.
  auto collect = [entries](bool keys, const Type* listType) {
    return [entries, keys, listType](const Value& v, const Args&) {
      Value list = listType->CreateDefault();
      for (const Entry& e : entries(v)) Registry::Instance().Append(list, keys ? e.first : e.second);
      return list;
    };
  };
  t->AddProperty(Property("Keys", listOf(key), self, collect(true, listOf(key))));
  t->AddProperty(Property("Values", listOf(value), self, collect(false, listOf(value))));

  ParamInfo keyParam{"key", key, false, Value()};
  ParamInfo valueParam{"value", value, false, Value()};
  t->AddMethod(Method("Add", self, nullptr, {keyParam, valueParam}, [find, entries](const Value& v, Args& a) {
    if (find(v, a[0]) != entries(v).end())
      throw ScriptError("An item with the same key has already been added. Key: " + a[0].ToString(), ScriptErrorKind::Argument);
    entries(v).emplace_back(detail::ListElement<Value>::Out(a[0]), detail::ListElement<Value>::Out(a[1]));
    return Value();
  }));
  t->AddMethod(Method("ContainsKey", self, b.boolean, {keyParam}, [find, entries](const Value& v, Args& a) {
    return Value::Boolean(find(v, a[0]) != entries(v).end());
  }));
  t->AddMethod(Method("ContainsValue", self, b.boolean, {valueParam}, [entries](const Value& v, Args& a) {
    for (const Entry& e : entries(v))
      if (ObjectEquals(e.second, a[0])) return Value::Boolean(true);
    return Value::Boolean(false);
  }));
  t->AddMethod(Method("Remove", self, b.boolean, {keyParam}, [find, entries](const Value& v, Args& a) {
    auto it = find(v, a[0]);
    if (it == entries(v).end()) return Value::Boolean(false);
    entries(v).erase(it);
    return Value::Boolean(true);
  }));
  t->AddMethod(Method("Clear", self, nullptr, {}, [entries](const Value& v, Args&) {
    entries(v).clear();
    return Value();
  }));
  return t;
}

const Type* PairType(const Type* key, const Type* value) {
  const Type* definition = Registry::Instance().FindIndexed("System.Collections.Generic.KeyValuePair`2");
  return definition->MakeGenericType({key, value});
}

}  // namespace

void RegisterDictionaryTypes() {
  Registry& r = Registry::Instance();
  for (const char* name : {"System.Collections.Generic.KeyValuePair`2", "System.Collections.Generic.Dictionary`2"}) {
    Type* definition = r.CreateType(name, TypeKind::GenericDefinition);
    definition->SetBase(r.Builtin().object, nullptr);
    definition->MarkRegistered();
    const Type* self = definition;
    bool isPair = std::string(name).find("KeyValuePair") != std::string::npos;
    definition->SetGenericFactory(2, [self, isPair](const TypeArgs& args) { return isPair ? MakePair(self, args) : MakeDictionary(self, args); });
    r.IndexName(definition);
    if (!isPair) r.MutableBuiltins().dictionaryDefinition = definition;
  }
}

}  // namespace ZibScript
