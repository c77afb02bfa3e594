#pragma once
// A script value: null, a number, boolean, character, enumeration value or type object held
// in the value itself, or a reference to a heap box that knows its run-time type (texts,
// decimals, structures and every object). Game objects are referenced, never owned unless
// the script created them, and a destroyed engine object reads as null.
//
// Numbers are values, not boxes of their own: two equal numbers of one type are the same
// object as far as SameObject can tell, which is also how a literal hands out one value.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "script/interpreter/Decimal.h"

namespace ZibScript {

class Type;

// The heap object behind a boxed value.
class Box {
 public:
  Box(const Type* type, void* data) : _type(type), _data(data) {}
  virtual ~Box() = default;
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const Type* GetType() const { return _type; }
  // The C++ object of the box's type; null once a referenced engine object is gone.
  void* Data() const { return (_life && !_life->alive) ? nullptr : _data; }

 protected:
  void SetData(void* data) { _data = data; }
  void SetLife(const engine::ObjectLife* life) { _life = life; }

 private:
  const Type* _type;
  void* _data;
  const engine::ObjectLife* _life = nullptr;
};

// A box holding a C++ value directly: texts, decimals and structures.
template <class T>
class ValueBox final : public Box {
 public:
  ValueBox(const Type* type, T v) : Box(type, nullptr), value(std::move(v)) { SetData(&value); }
  T value;
};

// A reference to an object that lives elsewhere. `keep` shares ownership when the script made
// the object (or keeps an owner alive for a reference into it); `life` turns it null once an
// engine object is destroyed.
class RefBox final : public Box {
 public:
  RefBox(const Type* type, void* ptr, std::shared_ptr<void> keep, std::shared_ptr<engine::ObjectLife> life)
      : Box(type, ptr), _keep(std::move(keep)), _life(std::move(life)) {
    SetLife(_life.get());
  }
  const std::shared_ptr<void>& Keep() const { return _keep; }
  const std::shared_ptr<engine::ObjectLife>& Life() const { return _life; }

 private:
  std::shared_ptr<void> _keep;
  std::shared_ptr<engine::ObjectLife> _life;
};

// The language's own types, filled when the registry starts.
struct BuiltinTypeSet {
  const Type* object = nullptr;
  const Type* valueType = nullptr;
  const Type* enumBase = nullptr;
  const Type* array = nullptr;
  const Type* type = nullptr;  // type objects, which hold the type they name
  const Type* string = nullptr;
  const Type* boolean = nullptr;
  const Type* character = nullptr;
  const Type* sbyte = nullptr;
  const Type* byte = nullptr;
  const Type* int16 = nullptr;
  const Type* uint16 = nullptr;
  const Type* int32 = nullptr;
  const Type* uint32 = nullptr;
  const Type* int64 = nullptr;
  const Type* uint64 = nullptr;
  const Type* single = nullptr;
  const Type* doubleType = nullptr;
  const Type* decimal = nullptr;
  const Type* listDefinition = nullptr;
  const Type* dictionaryDefinition = nullptr;
};

namespace detail {
// A copy of the registry's set, read by values without going through the registry: taken once
// the object, text and number types are made (the generic definitions come later and are not
// read here).
extern BuiltinTypeSet inlineTypes;
// Starts the registry (which fills the table) when a value is made before it ran.
const BuiltinTypeSet& StartInlineTypes();
inline const BuiltinTypeSet& Inline() { return inlineTypes.int64 ? inlineTypes : StartInlineTypes(); }
}  // namespace detail

class Value {
 public:
  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}
  explicit Value(std::shared_ptr<Box> box) : _type(box ? box->GetType() : nullptr), _box(std::move(box)) {}
  Value(const Value&) = default;
  Value& operator=(const Value&) = default;
  Value(Value&& other) noexcept : _type(other._type), _scalar(other._scalar), _box(std::move(other._box)) { other._type = nullptr; }
  Value& operator=(Value&& other) noexcept {
    _type = other._type;
    _scalar = other._scalar;
    _box = std::move(other._box);
    other._type = nullptr;
    return *this;
  }

  static Value Boolean(bool v) { return Scalar(detail::Inline().boolean, [&](Payload& p) { p.b = v; }); }
  static Value Char(char16_t v) { return Scalar(detail::Inline().character, [&](Payload& p) { p.c = v; }); }
  static Value SByte(int8_t v) { return Scalar(detail::Inline().sbyte, [&](Payload& p) { p.i8 = v; }); }
  static Value Byte(uint8_t v) { return Scalar(detail::Inline().byte, [&](Payload& p) { p.u8 = v; }); }
  static Value Int16(int16_t v) { return Scalar(detail::Inline().int16, [&](Payload& p) { p.i16 = v; }); }
  static Value UInt16(uint16_t v) { return Scalar(detail::Inline().uint16, [&](Payload& p) { p.u16 = v; }); }
  static Value Int32(int32_t v) { return Scalar(detail::Inline().int32, [&](Payload& p) { p.i32 = v; }); }
  static Value UInt32(uint32_t v) { return Scalar(detail::Inline().uint32, [&](Payload& p) { p.u32 = v; }); }
  static Value Int64(int64_t v) { return Scalar(detail::Inline().int64, [&](Payload& p) { p.i64 = v; }); }
  static Value UInt64(uint64_t v) { return Scalar(detail::Inline().uint64, [&](Payload& p) { p.u64 = v; }); }
  static Value Single(float v) { return Scalar(detail::Inline().single, [&](Payload& p) { p.f = v; }); }
  static Value Double(double v) { return Scalar(detail::Inline().doubleType, [&](Payload& p) { p.d = v; }); }
  static Value FromDecimal(const ZibScript::Decimal& v);
  static Value String(std::string v);
  static Value Enum(const Type* enumType, int64_t v) { return Scalar(enumType, [&](Payload& p) { p.i64 = v; }); }
  static Value TypeObject(const Type* type) {
    if (!type) return Value();
    return Scalar(detail::Inline().type, [&](Payload& p) { p.ptr = const_cast<Type*>(type); });
  }
  // A reference to an object of `type` (or of a type derived from it) at `ptr`.
  static Value Reference(const Type* type, void* ptr, std::shared_ptr<void> keep = nullptr,
                         std::shared_ptr<engine::ObjectLife> life = nullptr);

  // Null, or a referenced engine object that has been destroyed.
  bool IsNull() const { return !_type || (_box && !_box->Data()); }
  // The run-time type; null for a null value.
  const Type* GetType() const { return (_box && !_box->Data()) ? nullptr : _type; }
  void* Data() const {
    if (_box) return _box->Data();
    if (!_type) return nullptr;
    return _type == detail::inlineTypes.type ? _scalar.ptr : const_cast<Payload*>(&_scalar);
  }
  // The object seen as an instance of `type` (a base type or interface of its own type);
  // fails with a null reference or with a target mismatch.
  void* DataAs(const Type* type) const;
  // Empty for the values held in place.
  const std::shared_ptr<Box>& GetBox() const { return _box; }
  // A number, boolean, character or enumeration value held in place (never null).
  bool IsScalar() const { return _type && !_box && _type != detail::inlineTypes.type; }

  // Identity: the same box, references to the same object, or equal values held in place.
  bool SameObject(const Value& other) const;

  bool IsString() const { return _box && _type == detail::inlineTypes.string; }
  bool IsEnum() const;
  bool IsTypeObject() const { return _type && _type == detail::inlineTypes.type && !_box; }
  const std::string& AsString() const;  // precondition: IsString()
  int64_t EnumValue() const;            // precondition: IsEnum()
  const Type* AsTypeObject() const { return IsTypeObject() ? static_cast<const Type*>(_scalar.ptr) : nullptr; }

  // A 32- or 64-bit integer held in place, read into `out`; false for any other value.
  bool ReadInteger(int64_t& out) const {
    if (_box) return false;
    if (_type == detail::inlineTypes.int64) out = _scalar.i64;
    else if (_type == detail::inlineTypes.int32) out = _scalar.i32;
    else return false;
    return _type != nullptr;
  }

  // The fields of a scalar held in place (precondition: IsScalar() of that kind).
  bool RawBool() const { return _scalar.b; }
  char16_t RawChar() const { return _scalar.c; }
  int64_t RawInt64() const { return _scalar.i64; }
  int32_t RawInt32() const { return _scalar.i32; }
  double RawDouble() const { return _scalar.d; }
  float RawSingle() const { return _scalar.f; }

  template <class T>
  T* Ptr() const {
    return static_cast<T*>(Data());
  }

  // The value's text form as the language prints it ("True", "1.5", enum names...).
  std::string ToString() const;

 private:
  union Payload {
    bool b;
    char16_t c;
    int8_t i8;
    uint8_t u8;
    int16_t i16;
    uint16_t u16;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
    float f;
    double d;
    void* ptr;
  };

  template <class F>
  static Value Scalar(const Type* type, F set) {
    Value v;
    v._type = type;
    v._scalar.u64 = 0;  // SameObject compares all eight bytes
    set(v._scalar);
    return v;
  }

  const Type* _type = nullptr;
  Payload _scalar{.u64 = 0};
  std::shared_ptr<Box> _box;
};

using Args = std::vector<Value>;

}  // namespace ZibScript
