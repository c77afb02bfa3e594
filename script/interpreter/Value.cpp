#include "script/interpreter/Value.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

namespace {
const Registry::Builtins& B() { return Registry::Instance().Builtin(); }

template <class T>
Value Make(const Type* type, T v) {
  return Value(std::make_shared<ValueBox<T>>(type, std::move(v)));
}
}  // namespace

Value Value::Boolean(bool v) { return Make(B().boolean, v); }
Value Value::Char(char16_t v) { return Make(B().character, v); }
Value Value::SByte(int8_t v) { return Make(B().sbyte, v); }
Value Value::Byte(uint8_t v) { return Make(B().byte, v); }
Value Value::Int16(int16_t v) { return Make(B().int16, v); }
Value Value::UInt16(uint16_t v) { return Make(B().uint16, v); }
Value Value::Int32(int32_t v) { return Make(B().int32, v); }
Value Value::UInt32(uint32_t v) { return Make(B().uint32, v); }
Value Value::Int64(int64_t v) { return Make(B().int64, v); }
Value Value::UInt64(uint64_t v) { return Make(B().uint64, v); }
Value Value::Single(float v) { return Make(B().single, v); }
Value Value::Double(double v) { return Make(B().doubleType, v); }
Value Value::FromDecimal(const ZibScript::Decimal& v) { return Make(B().decimal, v); }
Value Value::String(std::string v) { return Make(B().string, std::move(v)); }
Value Value::Enum(const Type* enumType, int64_t v) { return Value(std::make_shared<EnumBox>(enumType, v)); }
Value Value::TypeObject(const Type* type) {
  if (!type) return Value();
  return Value(std::make_shared<RefBox>(B().type, const_cast<Type*>(type), nullptr, nullptr));
}

Value Value::Reference(const Type* type, void* ptr, std::shared_ptr<void> keep, std::shared_ptr<engine::ObjectLife> life) {
  if (!ptr) return Value();
  return Value(std::make_shared<RefBox>(type, ptr, std::move(keep), std::move(life)));
}

void* Value::DataAs(const Type* type) const {
  void* data = Data();
  if (!data) throw ScriptError::NullReference();
  void* cast = _box->GetType()->CastTo(data, type);
  if (!cast) throw ScriptError::TargetMismatch();
  return cast;
}

bool Value::SameObject(const Value& other) const {
  if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
  if (_box == other._box) return true;
  auto* a = dynamic_cast<RefBox*>(_box.get());
  auto* b = dynamic_cast<RefBox*>(other._box.get());
  return a && b && a->Data() == b->Data();
}

bool Value::IsString() const { return !IsNull() && _box->GetType() == B().string; }
bool Value::IsEnum() const { return !IsNull() && _box->GetType()->IsEnum(); }
bool Value::IsTypeObject() const { return !IsNull() && _box->GetType() == B().type; }
const std::string& Value::AsString() const { return *static_cast<std::string*>(Data()); }
int64_t Value::EnumValue() const { return *static_cast<int64_t*>(Data()); }
const Type* Value::AsTypeObject() const { return IsTypeObject() ? static_cast<const Type*>(Data()) : nullptr; }

std::string Value::ToString() const {
  if (IsNull()) return "";
  return _box->GetType()->ValueToString(*this);
}

}  // namespace ZibScript
