/*
 * Implements the parts of Value that need the registry or the complete Type. Decimals, texts and
 * references get a heap box here, while casts, enum tests and text conversion go through the
 * value's run-time type. Null is handled before that type is touched.
 */
#include "script/interpreter/Value.h"

#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

namespace detail {

BuiltinTypeSet inlineTypes;

const BuiltinTypeSet& StartInlineTypes() {
  Registry::Instance();
  return inlineTypes;
}

}  // namespace detail

namespace {
const Registry::Builtins& B() { return Registry::Instance().Builtin(); }
}  // namespace

Value Value::FromDecimal(const ZibScript::Decimal& v) { return Value(std::make_shared<ValueBox<ZibScript::Decimal>>(B().decimal, v)); }
Value Value::String(std::string v) { return Value(std::make_shared<ValueBox<std::string>>(B().string, std::move(v))); }

Value Value::Reference(const Type* type, void* ptr, std::shared_ptr<void> keep, std::shared_ptr<engine::ObjectLife> life) {
  // A null pointer gives a plain null value, so no box is made for it.
  if (!ptr) return Value();
  return Value(std::make_shared<RefBox>(type, ptr, std::move(keep), std::move(life)));
}

void* Value::DataAs(const Type* type) const {
  void* data = Data();
  if (!data) throw ScriptError::NullReference();
  void* cast = _type->CastTo(data, type);
  if (!cast) throw ScriptError::TargetMismatch();
  return cast;
}

bool Value::SameObject(const Value& other) const {
  if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
  // Compares raw bits within one type: Int32(1) matches Int32(1) but not Int64(1), and 0.0 differs
  // from -0.0.
  if (!_box && !other._box) return _type == other._type && _scalar.u64 == other._scalar.u64;
  if (_box == other._box) return true;
  // Different boxes match only as references to one address, so two separately made equal texts
  // are different objects.
  auto* a = dynamic_cast<RefBox*>(_box.get());
  auto* b = dynamic_cast<RefBox*>(other._box.get());
  return a && b && a->Data() == b->Data();
}

bool Value::IsEnum() const { return !IsNull() && _type->IsEnum(); }
const std::string& Value::AsString() const { return *static_cast<std::string*>(Data()); }
int64_t Value::EnumValue() const { return *static_cast<int64_t*>(Data()); }

std::string Value::ToString() const {
  if (IsNull()) return "";
  return _type->ValueToString(*this);
}

}  // namespace ZibScript
