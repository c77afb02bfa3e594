/*
 * Converts weekdays to and from English names and derives one from a date's ticks.
 */
#include "frame/DayOfWeek.h"

#include <array>

namespace Quests {

namespace {
constexpr std::array<const char*, 7> NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

std::string ToString(DayOfWeek day) {
  const auto index = static_cast<size_t>(day);
  // A value outside 0 to 6 becomes its number as text.
  return index < NAMES.size() ? NAMES[index] : std::to_string(static_cast<int>(day));
}

std::optional<DayOfWeek> ParseDayOfWeek(const std::string& name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (name == NAMES[i]) return static_cast<DayOfWeek>(i);
  }
  return std::nullopt;
}

// Day 0 of the calendar, 1 January of year 1, was a Monday.
DayOfWeek DayOfWeekOf(const DateTime& date) {
  // Ticks for 2 January of year 1 give (1 + 1) % 7 = 2, Tuesday.
  return static_cast<DayOfWeek>((date.Ticks() / TimeSpan::TicksPerDay + 1) % 7);
}

}  // namespace Quests
