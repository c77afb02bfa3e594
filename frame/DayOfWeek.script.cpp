// DayOfWeek as scripts see it.
#include "frame/DayOfWeek.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(DayOfWeek) {
  using Quests::DayOfWeek;
  // These names match the texts ToString returns for the same values, so a name used in scripts
  // can also be read by ParseDayOfWeek, which is case-sensitive.
  ZibScript::TypeBuilder<DayOfWeek>("Quests.DayOfWeek")
      .EnumMember("Sunday", DayOfWeek::Sunday)
      .EnumMember("Monday", DayOfWeek::Monday)
      .EnumMember("Tuesday", DayOfWeek::Tuesday)
      .EnumMember("Wednesday", DayOfWeek::Wednesday)
      .EnumMember("Thursday", DayOfWeek::Thursday)
      .EnumMember("Friday", DayOfWeek::Friday)
      .EnumMember("Saturday", DayOfWeek::Saturday);
}
