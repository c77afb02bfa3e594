#pragma once
// A field that belongs to one object's run and is not copied with the object: tween and
// routine handles, subscription tokens, what a component works out while it runs. Marking
// such fields where they are declared lets the owner keep the default copy constructor, so
// no field set by a scene is ever silently left out of a copy.
//
// A copy starts from the value the original started with: the declared initial value for
// numbers, flags, pointers and plain structs, an empty one for handles and containers.
// Declare them with braces: `NotCopied<int> moves{3};`. Only the owner's copy starts afresh:
// the copy constructors are explicit, so a number or pointer read into `auto` or swapped does
// not compile (write its own type), and a handle read alone takes its current value.

#include <type_traits>
#include <utility>

namespace engine {

template <class T, bool = std::is_class_v<T>>
class NotCopied;

namespace detail {
// The value a plain struct (a colour, a vector) started with; nothing for handles and
// containers, which start empty.
template <class T, bool = std::is_trivially_copyable_v<T>>
struct StartValue {
  T value{};
  StartValue() = default;
  StartValue(const T& v) : value(v) {}
  T Get() const { return value; }
};
template <class T>
struct StartValue<T, false> {
  StartValue() = default;
  StartValue(const T&) {}
  T Get() const { return T(); }
};
}  // namespace detail

// Classes: the field is a T, so its members are reached as before.
template <class T>
class NotCopied<T, true> : public T {
 public:
  NotCopied() = default;
  NotCopied(T value) : T(std::move(value)), _start(static_cast<const T&>(*this)) {}
  explicit NotCopied(const NotCopied& other) : T(other._start.Get()), _start(other._start) {}
  // Moving the field alone moves its value: a std::function made from the field, which
  // wraps it, still calls what the field held.
  NotCopied(NotCopied&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
      : T(std::move(static_cast<T&>(other))), _start(other._start) {}
  NotCopied& operator=(const NotCopied& other)
    requires std::is_copy_assignable_v<T>
  {
    static_cast<T&>(*this) = static_cast<const T&>(other);
    return *this;
  }
  NotCopied& operator=(NotCopied&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
    static_cast<T&>(*this) = std::move(static_cast<T&>(other));
    return *this;
  }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NotCopied> && std::is_assignable_v<T&, U &&>)
  NotCopied& operator=(U&& value) {
    static_cast<T&>(*this) = std::forward<U>(value);
    return *this;
  }

 private:
  [[no_unique_address]] detail::StartValue<T> _start;
};

// Numbers, flags, enumerations and raw pointers.
template <class T>
class NotCopied<T, false> {
 public:
  NotCopied() = default;
  // Explicit, so that nothing else becomes one unasked: in `cell ? cell->item : nullptr` a
  // conversion of nullptr would make the result a fresh copy of the field, the initial value.
  explicit NotCopied(T value) : _initial(value), _value(value) {}
  explicit NotCopied(const NotCopied& other) : _initial(other._initial), _value(other._initial) {}
  NotCopied& operator=(const NotCopied& other) {
    _value = other._value;
    return *this;
  }
  NotCopied& operator=(T value) {
    _value = value;
    return *this;
  }

  operator T&() { return _value; }
  operator const T&() const { return _value; }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return _value;
  }

  NotCopied& operator+=(T v) {
    _value += v;
    return *this;
  }
  NotCopied& operator-=(T v) {
    _value -= v;
    return *this;
  }
  NotCopied& operator*=(T v) {
    _value *= v;
    return *this;
  }
  NotCopied& operator/=(T v) {
    _value /= v;
    return *this;
  }
  NotCopied& operator++() {
    ++_value;
    return *this;
  }
  T operator++(int) { return _value++; }
  NotCopied& operator--() {
    --_value;
    return *this;
  }
  T operator--(int) { return _value--; }

 private:
  T _initial{};
  T _value{};
};

}  // namespace engine
