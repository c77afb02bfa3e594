/*
 * Owns the run-time types and finds them through two indexes, one by C++ type and one by full
 * name. A type bound to C++ starts in ForCpp as a placeholder and stays out of FindCpp until it is
 * marked registered, while FindType builds arrays and generic instantiations when it meets their
 * names. A type can be found by name only after IndexName has run, so code that makes or renames
 * one has to call it. The remaining functions work on values through the operations and members
 * held by their types.
 */
#include "script/interpreter/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "script/interpreter/ListType.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript {

Registry& Registry::Instance() {
  static Registry registry;
  if (!registry._initialised) {
    // Set before the registrars run, because code such as NewListType calls Instance() again
    // during registration and must get the registry back instead of starting over. Registration
    // also stays out of the constructor, since re-entering a static's initialisation is undefined.
    registry._initialised = true;
    RegisterBuiltinTypes();
    RegisterLibraryTypes();
    RegisterEngineTypes();
    Test::RegisterTestTypes();
  }
  return registry;
}

Type* Registry::ForCpp(const std::type_info& info, const std::function<void(Type&)>& init) {
  auto key = std::type_index(info);
  auto it = _byCpp.find(key);
  if (it != _byCpp.end()) return it->second;
  auto type = std::make_unique<Type>(detail::Demangle(info.name()), TypeKind::Class);
  Type* raw = type.get();
  _types.push_back(std::move(type));
  // Entered before `init` runs, so an `init` that mentions the same C++ type gets this placeholder
  // and does not make a second one.
  _byCpp[key] = raw;
  if (init) init(*raw);
  return raw;
}

Type* Registry::CreateType(const std::string& fullName, TypeKind kind) {
  _types.push_back(std::make_unique<Type>(fullName, kind));
  // The pointer outlives later growth of the vector: growing moves the unique_ptrs, not the types
  // they own.
  return _types.back().get();
}

// emplace leaves an existing entry alone, so the first type indexed under a name keeps it. After a
// rename the old name still leads to the type as well.
void Registry::IndexName(Type* type) { _byName.emplace(type->FullName(), type); }

const Type* Registry::FindIndexed(const std::string& fullName) const {
  auto it = _byName.find(fullName);
  return it != _byName.end() ? it->second : nullptr;
}

const Type* Registry::FindCpp(const std::type_info& info) const {
  auto it = _byCpp.find(std::type_index(info));
  // A placeholder that was mentioned but not registered counts as not found.
  return it != _byCpp.end() && it->second->IsRegistered() ? it->second : nullptr;
}

std::vector<std::pair<std::string, const Type*>> Registry::RegisteredCppTypes() const {
  std::vector<std::pair<std::string, const Type*>> types;
  for (const auto& [key, type] : _byCpp) {
    if (type->IsRegistered()) types.emplace_back(detail::Demangle(key.name()), type);
  }
  return types;
}

namespace {

// Splits "A,[B,C],D" at the commas outside brackets.
std::vector<std::string> SplitTopLevel(const std::string& text) {
  std::vector<std::string> parts;
  int depth = 0;
  std::string current;
  for (char c : text) {
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // Pushed even when empty, so there is at least one part; FindType reads parts[0] without a
  // check.
  parts.push_back(current);
  return parts;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

}  // namespace

// Peels one bracket group off the end and recurses on what is left. "System.Int32[][,]" splits
// into "System.Int32[]" and ",", so it becomes a two-dimensional array whose elements are
// one-dimensional arrays. If the prefix or an argument is unknown, the whole name gives null.
const Type* Registry::FindType(const std::string& fullName) {
  auto it = _byName.find(fullName);
  if (it != _byName.end()) return it->second;
  if (fullName.empty() || fullName.back() != ']') return nullptr;
  // The last bracket group: an array rank or a generic argument list.
  int depth = 0;
  size_t open = std::string::npos;
  // Scans backwards and counts brackets, so in "List`1[[System.Int32]]" the match is the outer '['
  // and not the nearest one. `i-- > 0` tests before decrementing, which lets the unsigned index
  // stop after 0.
  for (size_t i = fullName.size(); i-- > 0;) {
    if (fullName[i] == ']') ++depth;
    if (fullName[i] == '[' && --depth == 0) {
      open = i;
      break;
    }
  }
  if (open == std::string::npos || open == 0) return nullptr;
  std::string prefix = fullName.substr(0, open);
  std::string inside = fullName.substr(open + 1, fullName.size() - open - 2);
  // Empty or only commas means an array, with one dimension more than there are commas: "[]" has
  // rank 1 and "[,]" rank 2.
  if (inside.find_first_not_of(',') == std::string::npos) {
    const Type* element = FindType(prefix);
    return element ? MakeArrayType(element, static_cast<int>(inside.size()) + 1) : nullptr;
  }
  const Type* definition = FindType(prefix);
  if (!definition || !definition->IsGenericTypeDefinition()) return nullptr;
  TypeArgs args;
  for (std::string part : SplitTopLevel(inside)) {
    part = Trim(part);
    // An argument may have brackets of its own, which protect the commas inside it from the outer
    // split. They are removed before the second split, where only the text before the first comma
    // is the type name.
    if (part.size() >= 2 && part.front() == '[' && part.back() == ']') part = part.substr(1, part.size() - 2);
    // An assembly-qualified argument keeps only its type name.
    auto parts = SplitTopLevel(part);
    const Type* arg = FindType(Trim(parts[0]));
    if (!arg) return nullptr;
    args.push_back(arg);
  }
  return definition->MakeGenericType(args);
}

const Type* Registry::MakeArrayType(const Type* element, int rank) {
  if (!element || rank < 1) return nullptr;
  // The full name doubles as the cache key, for example "System.Int32[,,]" for rank 3. Asking
  // again returns the same pointer, which matters because ObjectEquals compares types by address.
  std::string name = element->FullName() + "[" + std::string(static_cast<size_t>(rank - 1), ',') + "]";
  auto it = _byName.find(name);
  if (it != _byName.end()) return it->second;
  Type* type = CreateType(name, TypeKind::Array);
  type->SetArray(element, rank);
  type->SetBase(_builtins.array, nullptr);
  type->MarkRegistered();
  const Type* self = type;
  type->MutableOps().enumerate = [self](const Value& v) {
    const auto* data = static_cast<ArrayData*>(v.DataAs(self));
    std::vector<Value> out;
    // Goes through ListElement so that a struct with a copy operation is handed out as a copy and
    // the array's own element is not exposed to changes.
    for (const Value& e : data->Elements()) out.push_back(detail::ListElement<Value>::Out(e));
    return out;
  };
  const Type* int32 = _builtins.int32;
  auto data = [self](const Value& v) { return static_cast<ArrayData*>(v.DataAs(self)); };
  PropertyInfo length;
  length.name = "Length";
  length.propertyType = int32;
  length.declaringType = self;
  length.getter = [data](const Value& v, const Args&) { return Value::Int32(data(v)->Length()); };
  type->AddProperty(std::move(length));
  PropertyInfo rankProperty;
  rankProperty.name = "Rank";
  rankProperty.propertyType = int32;
  rankProperty.declaringType = self;
  rankProperty.getter = [data](const Value& v, const Args&) { return Value::Int32(data(v)->Rank()); };
  type->AddProperty(std::move(rankProperty));
  MethodInfo getLength;
  getLength.name = "GetLength";
  getLength.declaringType = self;
  getLength.returnType = int32;
  getLength.parameters = {ParamInfo{"dimension", int32, false, Value()}};
  getLength.invoke = [data](const MethodInfo&, const Value& v, Args& a) {
    return Value::Int32(data(v)->GetLength(FromValue<int32_t>(a[0])));
  };
  type->AddMethod(std::move(getLength));
  // Indexed last, so a lookup by name cannot return an array type that still lacks its members.
  IndexName(type);
  return type;
}

Value Registry::CreateArray(const Type* element, const std::vector<int>& lengths) {
  const Type* type = MakeArrayType(element, static_cast<int>(lengths.size()));
  // No lengths means rank 0, which MakeArrayType refuses just as it does a null element; both end
  // as a null reference error.
  if (!type) throw ScriptError::NullReference();
  auto data = std::make_shared<ArrayData>(type, lengths);
  return Value::Reference(type, data.get(), data);
}

Value Registry::EnumFromInteger(const Type* enumType, int64_t value) {
  // Only the type is checked here; the integer is passed on without a test against the named
  // members.
  if (!enumType || !enumType->IsEnum()) throw ScriptError("Type provided must be an Enum.", ScriptErrorKind::Argument);
  return Value::Enum(enumType, value);
}

std::vector<Value> Registry::Enumerate(const Value& collection) {
  if (collection.IsNull()) throw ScriptError::NullReference();
  const auto& enumerate = collection.GetType()->GetOps().enumerate;
  if (!enumerate) throw ScriptError::NullReference();
  return enumerate(collection);
}

void Registry::Append(const Value& list, const Value& element) {
  if (list.IsNull()) throw ScriptError::NullReference();
  for (const MethodInfo* m : list.GetType()->GetMethods()) {
    // Chosen by name and parameter count alone, and the first match is final. The element has to
    // have the parameter's type already, because Invoke expects converted arguments. An "Add" with
    // two parameters is passed over.
    if (m->name == "Add" && !m->isStatic && m->parameters.size() == 1) {
      m->Invoke(list, {element});
      return;
    }
  }
  throw ScriptError::InvalidCast("Cannot add elements to a value of type " + list.GetType()->FullName() + ".");
}

namespace detail {

std::string Demangle(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // The demangled text is allocated with malloc, so it is copied before being freed. On failure
  // the raw name is used, and freeing null does nothing.
  std::string result = (status == 0 && text) ? text : name;
  std::free(text);
  return result;
}

std::vector<ParamInfo> MakeParams(const std::vector<const Type*>& types, const std::vector<Value>& defaults) {
  // Must come before the subtraction below, which is unsigned and would wrap to a huge index.
  if (defaults.size() > types.size()) throw std::logic_error("more defaults than parameters");
  std::vector<ParamInfo> params;
  // Defaults belong to the last parameters: with three types and one default this is 2, so arg2
  // takes defaults[0] while arg0 and arg1 stay required.
  size_t firstDefault = types.size() - defaults.size();
  for (size_t i = 0; i < types.size(); ++i) {
    ParamInfo p;
    p.name = "arg" + std::to_string(i);
    p.type = types[i];
    if (i >= firstDefault) {
      p.hasDefault = true;
      p.defaultValue = defaults[i - firstDefault];
    }
    params.push_back(std::move(p));
  }
  return params;
}

// Gives one list type per pair of element type and C++ storage type; null storage stands for a
// list named only by script. `created` is true just when this call made the type, so the caller
// can tell a new type from one handed out before.
Type* NewListType(const Type* element, const std::type_info* storage, bool& created) {
  static std::map<std::pair<const Type*, const std::type_info*>, Type*> lists;
  created = false;
  auto key = std::make_pair(element, storage);
  auto it = lists.find(key);
  if (it != lists.end()) return it->second;
  Registry& registry = Registry::Instance();
  std::string name = "System.Collections.Generic.List`1[" + element->FullName() + "]";
  if (!storage) {
    // A script naming List<T> gets the list type of the game's own std::vector<T> when there is
    // one, so values pass between scripts and game members. Its name may have been taken before
    // T was registered; it is brought up to date here.
    for (auto& [k, existing] : lists) {
      if (k.first != element || !k.second) continue;
      if (existing->FullName() != name) {
        existing->SetFullName(name);
        registry.IndexName(existing);
      }
      return existing;
    }
  }
  // With storage the type comes from ForCpp, so a placeholder already mentioned elsewhere is
  // completed in place and pointers to it stay valid.
  Type* type = storage ? registry.ForCpp(*storage, nullptr) : registry.CreateType(name, TypeKind::Class);
  type->SetFullName(name);
  type->SetKind(TypeKind::Class);
  type->SetBase(registry.Builtin().object, nullptr);
  type->SetGenericDefinition(registry.Builtin().listDefinition, {element});
  type->MarkRegistered();
  registry.IndexName(type);
  lists[key] = type;
  created = true;
  return type;
}

// Structs are values to a script, so changing one taken from a list must not change the stored
// element. The copy operation writes into existing storage, hence the default value made first.
// Everything else is returned as it is.
Value ListElement<Value>::Out(const Value& e) {
  const Type* t = e.GetType();
  if (t && t->Kind() == TypeKind::Struct && t->GetOps().copy) {
    Value copy = t->CreateDefault();
    t->GetOps().copy(copy.Data(), e.Data());
    return copy;
  }
  return e;
}

}  // namespace detail

// Compares without conversion: the types must be identical, so an Int32 1 and an Int64 1 differ.
// Two nulls are equal. Class objects that are not the same object fall through to false.
bool ObjectEquals(const Value& a, const Value& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  const Type* t = a.GetType();
  if (t != b.GetType()) return false;
  if (a.SameObject(b)) return true;
  switch (t->Primitive()) {
    case PrimitiveKind::Boolean: return *a.Ptr<bool>() == *b.Ptr<bool>();
    case PrimitiveKind::Char: return *a.Ptr<char16_t>() == *b.Ptr<char16_t>();
    case PrimitiveKind::SByte: return *a.Ptr<int8_t>() == *b.Ptr<int8_t>();
    case PrimitiveKind::Byte: return *a.Ptr<uint8_t>() == *b.Ptr<uint8_t>();
    case PrimitiveKind::Int16: return *a.Ptr<int16_t>() == *b.Ptr<int16_t>();
    case PrimitiveKind::UInt16: return *a.Ptr<uint16_t>() == *b.Ptr<uint16_t>();
    case PrimitiveKind::Int32: return *a.Ptr<int32_t>() == *b.Ptr<int32_t>();
    case PrimitiveKind::UInt32: return *a.Ptr<uint32_t>() == *b.Ptr<uint32_t>();
    case PrimitiveKind::Int64: return *a.Ptr<int64_t>() == *b.Ptr<int64_t>();
    case PrimitiveKind::UInt64: return *a.Ptr<uint64_t>() == *b.Ptr<uint64_t>();
    // Equals on floating values: NaN equals NaN, unlike the == operator.
    case PrimitiveKind::Single: {
      float x = *a.Ptr<float>(), y = *b.Ptr<float>();
      return x == y || (x != x && y != y);
    }
    case PrimitiveKind::Double: {
      double x = *a.Ptr<double>(), y = *b.Ptr<double>();
      return x == y || (x != x && y != y);
    }
    case PrimitiveKind::Decimal: return *a.Ptr<Decimal>() == *b.Ptr<Decimal>();
    case PrimitiveKind::String: return a.AsString() == b.AsString();
    case PrimitiveKind::None: break;
  }
  if (t->IsEnum()) return a.EnumValue() == b.EnumValue();
  if (t->Kind() == TypeKind::Struct) {
    // Fields are compared one by one with the same rules, so NaN fields match here too. The type's
    // own `equals` is consulted only when it has no registered instance fields.
    auto fields = t->GetInstanceFields();
    if (!fields.empty()) {
      for (const FieldInfo* f : fields)
        if (!ObjectEquals(f->GetValue(a), f->GetValue(b))) return false;
      return true;
    }
    if (t->GetOps().equals) return t->GetOps().equals(a.Data(), b.Data());
  }
  return false;
}

}  // namespace ZibScript
