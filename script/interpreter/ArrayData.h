#pragma once
// The storage of a script array of any rank: its array type, the lengths of its dimensions
// and the elements in row-major order. Arrays are reference objects: every value referring
// to one sees the same elements.

#include <memory>
#include <vector>

#include "script/interpreter/Value.h"

namespace ZibScript {

class Type;

class ArrayData {
 public:
  // Fails for a negative length and for more than MAX_ELEMENTS elements in all.
  ArrayData(const Type* arrayType, std::vector<int> lengths);

  static constexpr size_t MAX_ELEMENTS = 0x7FFFFFC7;

  const Type* ArrayType() const { return _arrayType; }
  const Type* ElementType() const;
  int Rank() const { return static_cast<int>(_lengths.size()); }
  int Length() const { return static_cast<int>(_elements.size()); }
  int GetLength(int dimension) const;
  // Structures are copied out and in, as element reads and writes copy them.
  Value GetValue(const std::vector<int>& indices) const;
  void SetValue(const std::vector<int>& indices, const Value& value);
  const std::vector<Value>& Elements() const { return _elements; }

 private:
  size_t Offset(const std::vector<int>& indices) const;
  const Type* _arrayType;
  std::vector<int> _lengths;
  std::vector<Value> _elements;
};

}  // namespace ZibScript
