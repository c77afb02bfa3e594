#pragma once
// A script value: null, or a reference to a heap object that knows its run-time type.
// Numbers, booleans, characters, enumeration values and structures live in boxes of their
// own (every computation makes a new box); game objects are referenced, never owned unless the
// script created them, and a destroyed engine object reads as null.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "script/interpreter/Decimal.h"

namespace ZibScript {

class Type;

// The heap object behind a non-null value.
class Box {
 public:
  explicit Box(const Type* type) : _type(type) {}
  virtual ~Box() = default;
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const Type* GetType() const { return _type; }
  // The C++ object of the box's type; null once a referenced engine object is gone.
  virtual void* Data() = 0;

 private:
  const Type* _type;
};

// A box holding a C++ value directly: primitives, texts, decimals and structures.
template <class T>
class ValueBox final : public Box {
 public:
  ValueBox(const Type* type, T v) : Box(type), value(std::move(v)) {}
  void* Data() override { return &value; }
  T value;
};

// An enumeration value of any enumeration type, kept as its integer.
class EnumBox final : public Box {
 public:
  EnumBox(const Type* type, int64_t v) : Box(type), value(v) {}
  void* Data() override { return &value; }
  int64_t value;
};

// A reference to an object that lives elsewhere. `keep` shares ownership when the script made
// the object (or keeps an owner alive for a reference into it); `life` turns it null once an
// engine object is destroyed.
class RefBox final : public Box {
 public:
  RefBox(const Type* type, void* ptr, std::shared_ptr<void> keep, std::shared_ptr<engine::ObjectLife> life)
      : Box(type), _ptr(ptr), _keep(std::move(keep)), _life(std::move(life)) {}
  void* Data() override { return (_life && !_life->alive) ? nullptr : _ptr; }
  const std::shared_ptr<void>& Keep() const { return _keep; }
  const std::shared_ptr<engine::ObjectLife>& Life() const { return _life; }

 private:
  void* _ptr;
  std::shared_ptr<void> _keep;
  std::shared_ptr<engine::ObjectLife> _life;
};

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  explicit Value(std::shared_ptr<Box> box) : _box(std::move(box)) {}

  static Value Boolean(bool v);
  static Value Char(char16_t v);
  static Value SByte(int8_t v);
  static Value Byte(uint8_t v);
  static Value Int16(int16_t v);
  static Value UInt16(uint16_t v);
  static Value Int32(int32_t v);
  static Value UInt32(uint32_t v);
  static Value Int64(int64_t v);
  static Value UInt64(uint64_t v);
  static Value Single(float v);
  static Value Double(double v);
  static Value FromDecimal(const ZibScript::Decimal& v);
  static Value String(std::string v);
  static Value Enum(const Type* enumType, int64_t v);
  static Value TypeObject(const Type* type);
  // A reference to an object of `type` (or of a type derived from it) at `ptr`.
  static Value Reference(const Type* type, void* ptr, std::shared_ptr<void> keep = nullptr,
                         std::shared_ptr<engine::ObjectLife> life = nullptr);

  // Null, or a referenced engine object that has been destroyed.
  bool IsNull() const { return !_box || _box->Data() == nullptr; }
  // The run-time type; null for a null value.
  const Type* GetType() const { return IsNull() ? nullptr : _box->GetType(); }
  void* Data() const { return _box ? _box->Data() : nullptr; }
  // The object seen as an instance of `type` (a base type or interface of its own type);
  // fails with a null reference or with a target mismatch.
  void* DataAs(const Type* type) const;
  const std::shared_ptr<Box>& GetBox() const { return _box; }

  // Identity: the same box, or references to the same object.
  bool SameObject(const Value& other) const;

  bool IsString() const;
  bool IsEnum() const;
  bool IsTypeObject() const;
  const std::string& AsString() const;  // precondition: IsString()
  int64_t EnumValue() const;            // precondition: IsEnum()
  const Type* AsTypeObject() const;     // null unless a type object

  template <class T>
  T* Ptr() const {
    return static_cast<T*>(Data());
  }

  // The value's text form as the language prints it ("True", "1.5", enum names...).
  std::string ToString() const;

 private:
  std::shared_ptr<Box> _box;
};

using Args = std::vector<Value>;

}  // namespace ZibScript
