/*
 * Holds the runtime description of a script type and answers questions about it: its members, its
 * place in the inheritance graph, and how to make or print a value. Registration fills it through
 * the Set and Add methods, and lookups then walk the base and interface pointers. Those links are
 * raw pointers, so the types they name must outlive this one. Inherited instance members are found
 * through the base, whereas static members belong only to the type that declares them.
 */
#include "script/interpreter/Type.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

Type::Type(std::string fullName, TypeKind kind, PrimitiveKind primitive)
    : _fullName(std::move(fullName)), _kind(kind), _primitive(primitive) {}

// Drops the namespace and, except for arrays, the bracketed arguments: "A.List[B.Item]" gives
// "List", while "B.Item[]" gives "Item[]".
std::string Type::Name() const {
  size_t end = _fullName.find('[');
  if (end == std::string::npos || end == 0) end = _fullName.size();
  // The search starts before the bracket, so dots inside type arguments are not mistaken for the
  // end of the namespace.
  size_t dot = _fullName.rfind('.', end - 1);
  std::string name = dot == std::string::npos ? _fullName : _fullName.substr(dot + 1);
  if (!IsArray()) {
    size_t bracket = name.find('[');
    if (bracket != std::string::npos) name = name.substr(0, bracket);
  }
  return name;
}

// The upcast turns a pointer to this type into one to the base; when it is empty, CastTo passes
// the pointer on unchanged.
void Type::SetBase(const Type* base, Upcast upcast) {
  _base = base;
  _baseUpcast = upcast;
}

// The two lists run in parallel: CastTo pairs an interface with its upcast by index, so they must
// grow together.
void Type::AddInterface(const Type* iface, Upcast upcast) {
  _interfaceTypes.push_back(iface);
  _interfaceUpcasts.push_back(upcast);
}

void Type::SetArray(const Type* element, int rank) {
  _element = element;
  _rank = rank;
}

void Type::SetGenericDefinition(const Type* definition, TypeArgs arguments) {
  _genericDefinition = definition;
  _genericArguments = std::move(arguments);
}

void Type::SetGenericFactory(int arity, std::function<const Type*(const TypeArgs&)> factory) {
  _arity = arity;
  _genericFactory = std::move(factory);
}

// Returns null instead of raising an error when this is no generic definition, the argument count
// differs from the arity, an argument is null or no factory is set.
const Type* Type::MakeGenericType(const TypeArgs& arguments) const {
  if (!IsGenericTypeDefinition() || static_cast<int>(arguments.size()) != _arity || !_genericFactory) return nullptr;
  for (const Type* a : arguments)
    if (!a) return nullptr;
  return _genericFactory(arguments);
}

// Records the member twice, as a static field that scripts can read and as a name and number pair
// for EnumName.
void Type::AddEnumMember(std::string name, int64_t value) {
  FieldInfo field;
  field.name = name;
  field.fieldType = this;
  field.declaringType = this;
  field.isStatic = true;
  // The getter keeps this address, so the type must stay where it is for as long as the field is
  // used.
  const Type* self = this;
  field.getter = [self, value](const Value&) { return Registry::EnumFromInteger(self, value); };
  AddField(std::move(field));
  _enumMembers.emplace_back(std::move(name), value);
}

// Each member is allocated separately, so the returned reference stays valid when the vector
// grows.
FieldInfo& Type::AddField(FieldInfo field) { return *_fields.emplace_back(std::make_unique<FieldInfo>(std::move(field))); }
PropertyInfo& Type::AddProperty(PropertyInfo property) {
  return *_properties.emplace_back(std::make_unique<PropertyInfo>(std::move(property)));
}
MethodInfo& Type::AddMethod(MethodInfo method) { return *_methods.emplace_back(std::make_unique<MethodInfo>(std::move(method))); }
ConstructorInfo& Type::AddConstructor(ConstructorInfo constructor) {
  return *_constructors.emplace_back(std::make_unique<ConstructorInfo>(std::move(constructor)));
}

// Tests identity first, then the object type, arrays, and finally the other type's bases and
// interfaces by recursion. A null type is never assignable.
bool Type::IsAssignableFrom(const Type* other) const {
  if (!other) return false;
  if (other == this) return true;
  if (this == Registry::Instance().Builtin().object) return true;
  // Arrays of equal rank follow their element types, but only for reference elements: an array of
  // a derived class fits one of its base, while an Int32 array does not fit an object array.
  if (IsArray() && other->IsArray() && _rank == other->_rank && _element && other->_element &&
      !_element->IsValueType() && !other->_element->IsValueType() && _element->IsAssignableFrom(other->_element)) {
    return true;
  }
  if (other->_base && IsAssignableFrom(other->_base)) return true;
  for (const Type* i : other->_interfaceTypes)
    if (IsAssignableFrom(i)) return true;
  return false;
}

// Applies the upcast at every step, because a base or interface subobject may lie at a different
// address. The first path that reaches the target wins, with the base tried before the interfaces;
// null means that there is none.
void* Type::CastTo(void* ptr, const Type* target) const {
  if (!ptr || !target) return nullptr;
  if (target == this || target == Registry::Instance().Builtin().object) return ptr;
  if (_base) {
    if (void* p = _base->CastTo(_baseUpcast ? _baseUpcast(ptr) : ptr, target)) return p;
  }
  for (size_t i = 0; i < _interfaceTypes.size(); ++i) {
    Upcast up = _interfaceUpcasts[i];
    if (void* p = _interfaceTypes[i]->CastTo(up ? up(ptr) : ptr, target)) return p;
  }
  return nullptr;
}

// The type's own fields come first and hide inherited ones of the same name. Static fields of a
// base are skipped.
const FieldInfo* Type::GetField(const std::string& name) const {
  for (const auto& f : _fields)
    if (f->name == name) return f.get();
  for (const Type* t = _base; t; t = t->_base)
    for (const auto& f : t->_fields)
      if (f->name == name && !f->isStatic) return f.get();
  return nullptr;
}

const PropertyInfo* Type::GetProperty(const std::string& name) const {
  for (const auto& p : _properties)
    if (p->name == name) return p.get();
  for (const Type* t = _base; t; t = t->_base)
    for (const auto& p : t->_properties)
      if (p->name == name && !p->isStatic) return p.get();
  return nullptr;
}

// Inherited fields come before the type's own, from the root of the hierarchy down.
std::vector<const FieldInfo*> Type::GetInstanceFields() const {
  std::vector<const FieldInfo*> out = _base ? _base->GetInstanceFields() : std::vector<const FieldInfo*>{};
  for (const auto& f : _fields)
    if (!f->isStatic) out.push_back(f.get());
  return out;
}

namespace {
// Compares types by pointer and in order; parameter names play no part.
template <class P>
bool SameParameters(const std::vector<P>& a, const std::vector<P>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type) return false;
  return true;
}
}  // namespace

std::vector<const PropertyInfo*> Type::GetProperties() const {
  std::vector<const PropertyInfo*> out;
  for (const auto& p : _properties) out.push_back(p.get());
  if (_base) {
    for (const PropertyInfo* p : _base->GetProperties()) {
      if (p->isStatic) continue;
      bool hidden = false;
      // Index parameters count as well as the name, so indexers that differ only in those remain
      // side by side.
      for (const PropertyInfo* mine : out)
        if (mine->name == p->name && SameParameters(mine->indexParameters, p->indexParameters)) hidden = true;
      if (!hidden) out.push_back(p);
    }
  }
  return out;
}

std::vector<const MethodInfo*> Type::GetMethods() const {
  std::vector<const MethodInfo*> out;
  for (const auto& m : _methods) out.push_back(m.get());
  if (_base) {
    for (const MethodInfo* m : _base->GetMethods()) {
      if (m->isStatic) continue;
      bool overridden = false;
      // A static method of this type does not displace an inherited instance method with the same
      // signature.
      for (const MethodInfo* mine : out)
        if (!mine->isStatic && mine->name == m->name && SameParameters(mine->parameters, m->parameters)) overridden = true;
      if (!overridden) out.push_back(m);
    }
  }
  return out;
}

// Finds a one-parameter static method declared on this type itself. An exact match with
// preferredResult wins at once; otherwise the first acceptable method in registration order is
// returned, or null. A null argument type matches nothing.
const MethodInfo* Type::GetStaticMethodAccepting(const std::string& name, const Type* argType, const Type* preferredResult) const {
  const MethodInfo* found = nullptr;
  for (const auto& m : _methods) {
    if (!m->isStatic || m->name != name || m->parameters.size() != 1) continue;
    if (!argType || !m->parameters[0].type->IsAssignableFrom(argType)) continue;
    if (m->returnType == preferredResult && preferredResult) return m.get();
    if (!found) found = m.get();
  }
  return found;
}

std::vector<const ConstructorInfo*> Type::GetConstructors() const {
  std::vector<const ConstructorInfo*> out;
  for (const auto& c : _constructors) out.push_back(c.get());
  return out;
}

// When several members share a number, the one added first gives the name.
std::optional<std::string> Type::EnumName(int64_t value) const {
  for (const auto& [name, v] : _enumMembers)
    if (v == value) return name;
  return std::nullopt;
}

Value Type::CreateDefault() const {
  switch (_primitive) {
    case PrimitiveKind::Boolean: return Value::Boolean(false);
    case PrimitiveKind::Char: return Value::Char(0);
    case PrimitiveKind::SByte: return Value::SByte(0);
    case PrimitiveKind::Byte: return Value::Byte(0);
    case PrimitiveKind::Int16: return Value::Int16(0);
    case PrimitiveKind::UInt16: return Value::UInt16(0);
    case PrimitiveKind::Int32: return Value::Int32(0);
    case PrimitiveKind::UInt32: return Value::UInt32(0);
    case PrimitiveKind::Int64: return Value::Int64(0);
    case PrimitiveKind::UInt64: return Value::UInt64(0);
    case PrimitiveKind::Single: return Value::Single(0);
    case PrimitiveKind::Double: return Value::Double(0);
    case PrimitiveKind::Decimal: return Value::FromDecimal(ZibScript::Decimal());
    case PrimitiveKind::String: return Value::String("");
    case PrimitiveKind::None: break;
  }
  // Zero is the default even when no member has that value.
  if (_kind == TypeKind::Enum) return Value::Enum(this, 0);
  // A registered default takes precedence over the constructors; without either, the call ends in
  // an error.
  if (_ops.createDefault) return _ops.createDefault();
  for (const auto& c : _constructors)
    if (c->parameters.empty()) return c->Invoke({});
  throw ScriptError("No parameterless constructor defined for type '" + _fullName + "'.", ScriptErrorKind::Argument);
}

// A registered formatter comes first, then the enumeration's name or its number if unnamed; other
// values print as their type's full name.
std::string Type::ValueToString(const Value& value) const {
  if (_ops.toString) return _ops.toString(value);
  if (_kind == TypeKind::Enum) {
    int64_t v = value.EnumValue();
    if (auto name = EnumName(v)) return *name;
    return std::to_string(v);
  }
  return _fullName;
}

}  // namespace ZibScript
