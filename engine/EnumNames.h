#pragma once
// One table per enumeration: its members' names and values, in declaration order. The text
// form, the script registration and the debug console's completion all read the one table,
// so a member is named in one place.
//
//   inline constexpr engine::EnumName<Fruit> FRUIT_NAMES[] = {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}};
//   engine::NameOf(FRUIT_NAMES, Fruit::Pear) == "Pear"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class E>
struct EnumName {
  const char* name;
  E value;
};

// The value's name; its number when the table has none.
template <class E, std::size_t N>
std::string NameOf(const EnumName<E> (&table)[N], E value) {
  for (const EnumName<E>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return std::to_string(static_cast<long long>(value));
}

// The value of that name; none for a name the table does not have.
template <class E, std::size_t N>
std::optional<E> ValueOf(const EnumName<E> (&table)[N], std::string_view name) {
  for (const EnumName<E>& entry : table) {
    if (name == entry.name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
