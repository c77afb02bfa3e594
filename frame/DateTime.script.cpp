// DateTime as scripts see it.
#include "frame/DateTime.h"

#include "script/interpreter/TypeBuilder.h"

// Properties and methods bind straight to the C++ members; a captureless lambda stands in where
// there is a plain field or an overloaded operator to expose.
ZIBSCRIPT_REGISTER(DateTime) {
  ZibScript::TypeBuilder<DateTimeKind>("System.DateTimeKind")
      .EnumMember("Unspecified", DateTimeKind::Unspecified)
      .EnumMember("Utc", DateTimeKind::Utc)
      .EnumMember("Local", DateTimeKind::Local);
  // Ticks is a data field, so a lambda reads it. The constructor takes days, hours, minutes and
  // seconds in that order: 1, 2, 0, 0 gives a span whose Hours is 2 while TotalHours is 26.
  ZibScript::TypeBuilder<TimeSpan>("System.TimeSpan", ZibScript::TypeKind::Struct)
      .Property("Ticks", +[](const TimeSpan& s) { return s.Ticks; })
      .Property("Days", &TimeSpan::Days)
      .Property("Hours", &TimeSpan::Hours)
      .Property("Minutes", &TimeSpan::Minutes)
      .Property("Seconds", &TimeSpan::Seconds)
      .Property("TotalSeconds", &TimeSpan::TotalSeconds)
      .Property("TotalMinutes", &TimeSpan::TotalMinutes)
      .Property("TotalHours", &TimeSpan::TotalHours)
      .Property("TotalDays", &TimeSpan::TotalDays)
      .Method("FromSeconds", &TimeSpan::FromSeconds)
      .Method("FromMinutes", &TimeSpan::FromMinutes)
      .Method("FromHours", &TimeSpan::FromHours)
      .Method("FromDays", &TimeSpan::FromDays)
      .Constructor<int, int, int, int>();
  // The six-number constructor passes no kind, so such a value is unspecified and ToUniversalTime
  // takes it as local time. The Add methods return a new value and leave the original unchanged.
  // Subtracting two dates yields the TimeSpan registered above, and both comparisons look at ticks
  // alone, so mixing local and UTC values compares their clock readings, not the moments they
  // stand for.
  ZibScript::TypeBuilder<DateTime>("System.DateTime", ZibScript::TypeKind::Struct)
      .Property("MinValue", &DateTime::MinValue)
      .Property("Now", &DateTime::Now)
      .Property("UtcNow", &DateTime::UtcNow)
      .Property("Today", &DateTime::Today)
      .Property("Ticks", &DateTime::Ticks)
      .Property("Kind", &DateTime::Kind)
      .Property("Year", &DateTime::Year)
      .Property("Month", &DateTime::Month)
      .Property("Day", &DateTime::Day)
      .Property("Hour", &DateTime::Hour)
      .Property("Minute", &DateTime::Minute)
      .Property("Second", &DateTime::Second)
      .Property("Date", &DateTime::Date)
      .Method("AddSeconds", &DateTime::AddSeconds)
      .Method("AddMinutes", &DateTime::AddMinutes)
      .Method("AddHours", &DateTime::AddHours)
      .Method("AddDays", &DateTime::AddDays)
      .Method("ToUniversalTime", &DateTime::ToUniversalTime)
      .Method("ToLocalTime", &DateTime::ToLocalTime)
      .Operator("op_Subtraction", +[](const DateTime& a, const DateTime& b) { return a - b; })
      .Operator("op_LessThan", +[](const DateTime& a, const DateTime& b) { return a < b; })
      .Operator("op_GreaterThan", +[](const DateTime& a, const DateTime& b) { return a > b; })
      .Constructor<int, int, int, int, int, int>()
      .ToString(&DateTime::ToIsoString);
}
