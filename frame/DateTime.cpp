/*
 * Keeps a date as a count of 100-nanosecond ticks from 0001-01-01 plus a kind that says whether it
 * is UTC or local. Calendar fields are worked out from the ticks by a pair of inverse day
 * conversions, which the constructor also uses to reject impossible dates. Now and Today derive
 * from UtcNow, so a replaced clock moves them together. Zone conversions and ISO text rely on the
 * system's zone rules through LocalOffset.
 */
#include "frame/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

std::function<DateTime()>& Clock() {
  // Built on first use, so it is ready even for calls made during static initialisation. Empty
  // means the system clock.
  static std::function<DateTime()> clock;
  return clock;
}

// Days from 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, which puts the leap day at the end. 0001-01-01 becomes day 306 of
  // year 0, and 306 - 719468 + 719162 gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days separate 0001-01-01 from 1970-01-01; the formula counts from 1970.
  return era * 146097 + doe - 719468 + 719162;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The divisions take out the leap days before dividing by 365. On the last day of a 400-year
  // era, 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would be 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March, so 10 and 11 are January and February, which belong to the next calendar
  // year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Zone shifts close to either end of the range stop at the limit, whereas Add throws.
int64_t ClampTicks(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

int64_t SpanTicks(double value, int64_t unit) {
  const double ticks = std::round(value * static_cast<double>(unit));
  // Checked before the cast, because converting a NaN or an out-of-range double to an integer is
  // undefined. The limit lies just below the largest int64_t.
  if (!std::isfinite(ticks) || std::fabs(ticks) > 9.2e18) throw std::overflow_error("TimeSpan overflowed");
  return static_cast<int64_t>(ticks);
}

// Seconds east of UTC at a UTC instant.
int64_t OffsetAtUtcSeconds(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time the system cannot convert is treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

// Seconds east of UTC for a local wall-clock time (the first match across a change).
int64_t OffsetAtLocalSeconds(int64_t localUnixSeconds) {
  // Guess with the offset at the same reading taken as UTC, then settle on the offset
  // of the instant that guess gives.
  int64_t offset = OffsetAtUtcSeconds(localUnixSeconds);
  int64_t settled = OffsetAtUtcSeconds(localUnixSeconds - offset);
  // Take a zone going from +1 to +2 hours at 01:00 UTC. The reading 01:30 guesses +2, settles on
  // +1, and +1 confirms itself. The skipped reading 02:30 finds no agreement, so the larger
  // offset, +2, is taken.
  if (settled != offset) {
    int64_t again = OffsetAtUtcSeconds(localUnixSeconds - settled);
    offset = again == settled ? settled : std::max(offset, settled);
  }
  return offset;
}

// Plain division rounds toward zero; this rounds down, so one tick before 1970 falls in second -1,
// not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(SpanTicks(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(SpanTicks(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(SpanTicks(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(SpanTicks(days, TicksPerDay)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  int y2, m2, d2;
  int64_t days = DaysFromCivil(year, month, day);
  CivilFromDays(days, y2, m2, d2);
  // A day up to 31 passes the first check in any month. 2023-02-30 comes back from the round trip
  // as March 2, and the changed month gives it away.
  if (m2 != month) throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

void DateTime::SetClock(std::function<DateTime()> utcNow) { Clock() = std::move(utcNow); }

DateTime DateTime::UtcNow() {
  // The replaced clock may return another kind; whatever is not marked UTC is converted as local
  // time.
  if (Clock()) return Clock()().ToUniversalTime();
  auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(UnixEpochTicks + since.count() / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
  return d;
}

DateTime DateTime::Add(TimeSpan span) const {
  // The ticks move as they stand: a local time plus one day keeps its clock reading even if the
  // zone's offset changes in between.
  const int64_t ticks = _ticks + span.Ticks;
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks, _kind);
}

TimeSpan DateTime::LocalOffset() const {
  const int64_t seconds = FloorDiv(_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
  // UTC ticks name an instant and can be looked up directly; other kinds are wall-clock readings,
  // whose offset has to be searched for.
  const int64_t offset = _kind == DateTimeKind::Utc ? OffsetAtUtcSeconds(seconds) : OffsetAtLocalSeconds(seconds);
  return TimeSpan(offset * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(_ticks - LocalOffset().Ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  // Whatever is not local is read as UTC here, while ToUniversalTime reads whatever is not UTC as
  // local. A value of neither kind is therefore shifted by both.
  DateTime utc(_ticks, DateTimeKind::Utc);
  return DateTime(ClampTicks(_ticks + utc.LocalOffset().Ticks), DateTimeKind::Local);
}

std::string DateTime::ToIsoString() const {
  int y, mo, d;
  CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, mo, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, Hour(), Minute(), Second());
  std::string text = buf;
  int fraction = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
  // Half a second is 5000000 ticks, written as ".5000000" and trimmed to ".5". A zero fraction is
  // left out altogether, so the trimming always meets a digit to stop at.
  if (fraction != 0) {
    std::snprintf(buf, sizeof buf, ".%07d", fraction);
    std::string digits = buf;
    while (digits.back() == '0') digits.pop_back();
    text += digits;
  }
  if (_kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (_kind == DateTimeKind::Local) {
    int64_t minutes = LocalOffset().Ticks / TimeSpan::TicksPerMinute;
    // The sign is taken first so that the division works on a positive number: -210 minutes
    // becomes "-03:30".
    char sign = minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    text += buf;
  }
  return text;
}

// Takes a date alone or with hours and minutes, then optional seconds, fraction and zone; anything
// else gives an empty result. Text without a zone keeps the constructor's default kind, "Z" gives
// UTC, and an offset gives local time.
std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  auto digits = [&](size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, sec = 0;
  // The length test stands before the separators are read, which keeps the indexing inside the
  // text.
  if (!digits(0, 4, y) || s.size() < 10 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d)) {
    return std::nullopt;
  }
  size_t pos = 10;
  int64_t fraction = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    if (!digits(pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' || !digits(pos + 4, 2, mi)) return std::nullopt;
    pos += 6;
    if (pos < s.size() && s[pos] == ':') {
      if (!digits(pos + 1, 2, sec)) return std::nullopt;
      pos += 3;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int64_t scale = TimeSpan::TicksPerSecond;
        size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          // For ".25" the scale goes to 1000000 and then 100000, adding 2000000 and 500000 ticks.
          scale /= 10;
          fraction += (s[pos] - '0') * scale;  // digits past the seventh add nothing
          ++pos;
        }
        if (pos == start) return std::nullopt;
      }
    }
  }
  DateTime value;
  try {
    value = DateTime(y, mo, d, h, mi, sec);
  } catch (const std::out_of_range&) {
    // Well-formed text with an impossible date or time, such as February 30, ends here.
    return std::nullopt;
  }
  value._ticks += fraction;
  if (pos == s.size()) return value;
  if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(value._ticks, DateTimeKind::Utc);
  if (s[pos] == '+' || s[pos] == '-') {
    int oh, om;
    if (!digits(pos + 1, 2, oh) || pos + 3 >= s.size() || s[pos + 3] != ':' || !digits(pos + 4, 2, om) ||
        pos + 6 != s.size() || oh > 14 || om > 59) {
      return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC, and 12:00-02:00 is 14:00.
    int64_t offset = (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (s[pos] == '-' ? -1 : 1);
    return DateTime(ClampTicks(value._ticks - offset), DateTimeKind::Utc).ToLocalTime();
  }
  return std::nullopt;
}
