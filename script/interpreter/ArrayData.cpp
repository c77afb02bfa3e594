/*
 * Turns a list of lengths into one flat vector of values and turns a list of indices into a
 * position in it. Reads and writes both go through Offset, which rejects a wrong number of indices
 * or one out of range before an element is touched. SetValue then keeps the rule that an element
 * fits the array's element type.
 */
#include "script/interpreter/ArrayData.h"

#include "script/interpreter/ListType.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"

namespace ZibScript {

ArrayData::ArrayData(const Type* arrayType, std::vector<int> lengths) : _arrayType(arrayType), _lengths(std::move(lengths)) {
  size_t count = 1;
  for (int n : _lengths) {
    if (n < 0) throw ScriptError::Overflow("Arithmetic operation resulted in an overflow.");
    count *= static_cast<size_t>(n);
    // Also keeps the product of the lengths from wrapping around.
    if (count > MAX_ELEMENTS) throw ScriptError::Overflow("Array dimensions exceeded supported range.");
  }
  const Type* element = ElementType();
  _elements.reserve(count);
  // Value-type elements start as a default each, reference elements as null.
  for (size_t i = 0; i < count; ++i) _elements.push_back(element->IsValueType() ? element->CreateDefault() : Value());
}

const Type* ArrayData::ElementType() const { return _arrayType->ElementType(); }

int ArrayData::GetLength(int dimension) const {
  if (dimension < 0 || dimension >= Rank()) throw ScriptError::IndexOutOfRange();
  return _lengths[static_cast<size_t>(dimension)];
}

size_t ArrayData::Offset(const std::vector<int>& indices) const {
  if (indices.size() != _lengths.size()) throw ScriptError("Array rank does not match the number of indices.", ScriptErrorKind::Argument);
  size_t offset = 0;
  for (size_t d = 0; d < indices.size(); ++d) {
    if (indices[d] < 0 || indices[d] >= _lengths[d]) throw ScriptError::IndexOutOfRange();
    // With lengths {2, 3}, indices {1, 2} give 0 * 2 + 1 = 1, then 1 * 3 + 2 = 5, the last of six
    // elements.
    offset = offset * static_cast<size_t>(_lengths[d]) + static_cast<size_t>(indices[d]);
  }
  return offset;
}

Value ArrayData::GetValue(const std::vector<int>& indices) const { return detail::ListElement<Value>::Out(_elements[Offset(indices)]); }

void ArrayData::SetValue(const std::vector<int>& indices, const Value& value) {
  size_t offset = Offset(indices);
  const Type* element = ElementType();
  // A value type has no null, so storing null resets the element to its default.
  if (value.IsNull() && element->IsValueType()) {
    _elements[offset] = element->CreateDefault();
    return;
  }
  if (!value.IsNull() && !element->IsAssignableFrom(value.GetType()))
    throw ScriptError::InvalidCast("Cannot store a value of type " + value.GetType()->FullName() + " in an array of " + element->FullName() + ".");
  _elements[offset] = detail::ListElement<Value>::Out(value);
}

}  // namespace ZibScript
