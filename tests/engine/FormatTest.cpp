/*
 * Pins down the text that composite formatting and number conversion produce, including rounding,
 * exponents and the errors for malformed formats.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using engine::Format;

TEST(Format, CompositeItems) {
  struct Case {
    std::string expected, actual;
  };
  // Format runs while this table is built, so a throw from one row ends the test before a row is
  // compared. In "{{{0}}}" the doubled braces are literal and the inner pair is the item. In
  // "{0,5}" the width pads on the left, and a negative width pads on the right.
  const Case cases[] = {
      {"<color=red>hi</color>", Format("<color={0}>{1}</color>", "red", "hi")},
      {"b a b", Format("{1} {0} {1}", "a", "b")},
      {"{x}", Format("{{{0}}}", "x")},
      {"True False", Format("{0} {1}", true, false)},
      {"   42|42   ", Format("{0,5}|{0,-5}", 42)},
      {"07", Format("{0:D2}", 7)},
      {"-07", Format("{0:D2}", -7)},
      {"3.14", Format("{0:F2}", 3.14159)},
      {"1,234,567.89", Format("{0:N2}", 1234567.891)},
      {"1,235", Format("{0:N0}", 1234.5)},
      {"0.50", Format("{0:0.00}", 0.5)},
      {"1.5", Format("{0:0.##}", 1.5)},
      {"12,345", Format("{0:#,##0}", 12345)},
      {"FF", Format("{0:X}", 255)},
      {"x", Format("{0}", 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(Format, FloatTextsReadBack) {
  EXPECT_EQ("1", engine::ToString(1.0));
  EXPECT_EQ("0.5", engine::ToString(0.5));
  // Converted as a float: widened to double first, the value would need more digits to read back.
  EXPECT_EQ("0.1", engine::ToString(0.1f));
  EXPECT_EQ("0.1", engine::ToString(0.1));
  EXPECT_EQ("1E+20", engine::ToString(1e20));
  EXPECT_EQ("100000000000000", engine::ToString(1e14));
  // The exponent form starts at 1E+15 for doubles but already at 1E+07 for floats.
  EXPECT_EQ("1E+15", engine::ToString(1e15));
  EXPECT_EQ("1E-05", engine::ToString(0.00001));
  EXPECT_EQ("0.0001", engine::ToString(0.0001));
  EXPECT_EQ("1234567", engine::ToString(1234567.0f));
  EXPECT_EQ("1E+07", engine::ToString(1e7f));
  EXPECT_EQ("-2.5", engine::ToString(-2.5f));
  EXPECT_EQ("NaN", engine::ToString(std::nan("")));
}

TEST(Format, TiesRoundAwayFromZero) {
  // 0.125 is exact in binary, so this is a true tie; rounding to even would give 0.12.
  EXPECT_EQ("0.13", Format("{0:F2}", 0.125));
  EXPECT_EQ("-0.13", Format("{0:F2}", -0.125));
  EXPECT_EQ("3", Format("{0:F0}", 2.5));
  // 0.145 is below the tie in binary, so it rounds down.
  EXPECT_EQ("0.14", Format("{0:F2}", 0.145));
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ("0.00", Format("{0:F2}", -0.001));
}

TEST(Format, BadFormatsThrow) {
  // One argument makes 0 the only valid index.
  EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
  EXPECT_THROW(Format("{0", 1), std::invalid_argument);
  EXPECT_THROW(Format("}", 1), std::invalid_argument);
  EXPECT_THROW(Format("{x}", 1), std::invalid_argument);
}
