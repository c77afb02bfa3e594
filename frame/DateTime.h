#pragma once
// A calendar date-time with a kind (local, UTC or unspecified), counted in 100 ns ticks from
// 0001-01-01T00:00:00. The save file keeps the kind in its texts, so the kind travels with the value.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A signed duration in ticks.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t Ticks = 0;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : Ticks(ticks) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : Ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  // Whole components, truncated toward zero, each carrying the span's sign.
  int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
  int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
  TimeSpan operator-() const { return TimeSpan(-Ticks); }
  TimeSpan operator+(TimeSpan o) const { return TimeSpan(Ticks + o.Ticks); }
  TimeSpan operator-(TimeSpan o) const { return TimeSpan(Ticks - o.Ticks); }
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;  // the minimum value, unspecified kind: "never"
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime UtcNow();
  static DateTime Now();    // local
  static DateTime Today();  // local midnight

  // Replaces the clock (returns the UTC now) so tests and tools can move time; empty restores it.
  static void SetClock(std::function<DateTime()> utcNow);

  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  bool IsMinValue() const { return _ticks == 0; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
  DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  // An unspecified value is taken as local by ToUniversalTime and as UTC by ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // Offset of this machine's local time from UTC at this value.
  TimeSpan LocalOffset() const;

  // ISO 8601 with up to seven decimals (trailing zeros dropped), then "+hh:mm" for a local
  // value, "Z" for UTC and nothing for unspecified: 2026-12-26T10:21:48.1234567+01:00.
  std::string ToIsoString() const;
  // Reads what ToIsoString writes; an offset gives a local value, "Z" a UTC one.
  static std::optional<DateTime> ParseIso(std::string_view text);

  // Comparisons read the ticks only, whatever the kinds.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a._ticks - b._ticks); }
  friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.Add(s); }
  friend DateTime operator-(const DateTime& a, TimeSpan s) { return a.Add(-s); }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};
