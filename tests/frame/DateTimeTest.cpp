/*
 * Checks the date type's ISO texts, its parsing, its spans and its conversions between local and
 * universal time. The expected local values assume a zone one hour ahead of UTC in winter and two
 * in summer.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "frame/DateTime.h"

class DateTimeTest : public frametest::DataFolderTest {};

TEST_F(DateTimeTest, TextsCarryTheKind) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // A tick is 100 nanoseconds, so 1234567 ticks print as .1234567 and 5000000 as .5, without
  // trailing zeros. Utc adds Z, Local adds the offset valid on that date, and Unspecified adds
  // nothing.
  const Case cases[] = {
      {DateTime(), "0001-01-01T00:00:00"},
      {DateTime(2026, 12, 26, 10, 21, 48, DateTimeKind::Utc), "2026-12-26T10:21:48Z"},
      {DateTime(2026, 12, 26, 10, 21, 48, DateTimeKind::Utc).Add(TimeSpan(1234567)), "2026-12-26T10:21:48.1234567Z"},
      {DateTime(2026, 12, 26, 10, 21, 48, DateTimeKind::Utc).Add(TimeSpan(5000000)), "2026-12-26T10:21:48.5Z"},
      {DateTime(2026, 12, 26, 11, 0, 0, DateTimeKind::Local), "2026-12-26T11:00:00+01:00"},
      {DateTime(2026, 7, 1, 11, 0, 0, DateTimeKind::Local), "2026-07-01T11:00:00+02:00"},
      {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Unspecified), "2024-02-29T23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToIsoString(), c.text);
    auto back = DateTime::ParseIso(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
  }
}

TEST_F(DateTimeTest, AnOffsetIsReadAsThisMachinesLocalTime) {
  auto value = DateTime::ParseIso("2026-12-26T10:00:00-05:00");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Kind(), DateTimeKind::Local);
  // 10:00 at -05:00 is 15:00 UTC, which is 16:00 here; the original offset is not kept.
  EXPECT_EQ(value->ToIsoString(), "2026-12-26T16:00:00+01:00");
  EXPECT_EQ(value->ToUniversalTime(), DateTime(2026, 12, 26, 15, 0, 0, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, BadTextsAreRefused) {
  for (const char* text : {"", "yesterday", "2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-12-26T10:00:00+1",
                           "2026-12-26T10:00:00Zjunk", "2026-12-26T25:00:00"}) {
    EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << text;
  }
}

TEST_F(DateTimeTest, SpanComponentsTruncateTowardZero) {
  TimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  // -65.5 seconds is minus one minute and minus 5.5 seconds; the half is dropped toward zero,
  // giving -5 and not -6.
  TimeSpan negative = TimeSpan::FromSeconds(-65.5);
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -5);
}

TEST_F(DateTimeTest, LocalAndUniversalConversionsAcrossSummerTime) {
  DateTime utc(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc);  // just after the spring change
  // 01:30 UTC is already two hours behind local time and gives 03:30, while 00:30 below is one
  // hour behind and gives 01:30.
  EXPECT_EQ(utc.ToLocalTime().Hour(), 3);
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  DateTime winter(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime().Hour(), 1);
  // At 23:30 UTC it is already 00:30 of the next day in local time, so Today is the 27th.
  SetUtcNow(DateTime(2026, 12, 26, 23, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 27, 0, 0, 0, DateTimeKind::Local));
}
