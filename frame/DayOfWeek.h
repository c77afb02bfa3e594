/*
 * Declares weekdays numbered from Sunday as 0, the order that the name table and date arithmetic
 * depend on.
 */
#pragma once

#include <optional>
#include <string>

#include "frame/DateTime.h"

namespace Quests {

enum class DayOfWeek : int { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

std::string ToString(DayOfWeek day);
std::optional<DayOfWeek> ParseDayOfWeek(const std::string& name);
DayOfWeek DayOfWeekOf(const DateTime& date);

}  // namespace Quests
