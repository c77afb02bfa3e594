/*
 * Checks decimal arithmetic through text: operands are parsed, combined and printed again, so the
 * scale of a result counts as well as its value. A second test covers the range limit, rejected
 * input and conversion to and from integers and doubles.
 */
#include <gtest/gtest.h>

#include "script/interpreter/Decimal.h"
#include "script/interpreter/ScriptError.h"

using ZibScript::Decimal;

TEST(Decimal, ArithmeticKeepsDigits) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* result;
  } cases[] = {
      {"0.1", '+', "0.2", "0.3"},     {"1.50", '+', "1", "2.50"},   {"1", '-', "0.001", "0.999"},
      {"1.5", '*', "1.5", "2.25"},    {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},             {"10", '/', "4", "2.5"},
      {"-7.5", '%', "2", "-1.5"},     {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
  };
  for (const Case& c : cases) {
    Decimal a = Decimal::Parse(c.a), b = Decimal::Parse(c.b), r;
    switch (c.op) {
      case '+': r = a + b; break;
      case '-': r = a - b; break;
      case '*': r = a * b; break;
      case '/': r = a / b; break;
      default: r = a % b; break;
    }
    // Comparing text exposes trailing zeros: 1.50 + 1 must print 2.50, while 10 / 4 prints 2.5.
    EXPECT_EQ(r.ToString(), c.result) << c.a << " " << c.op << " " << c.b;
  }
  // Equality looks at the numeric value, while Identical also tells 1.0 and 1.00 apart.
  EXPECT_TRUE(Decimal::Parse("1.0") == Decimal::Parse("1.00"));
  EXPECT_FALSE(Decimal::Parse("1.0").Identical(Decimal::Parse("1.00")));
}

TEST(Decimal, LimitsAndConversions) {
  Decimal max = Decimal::Parse("79228162514264337593543950335");
  // The maximum is 2^96 - 1, so adding one overflows and must throw instead of wrapping.
  EXPECT_THROW(max + Decimal::FromInt64(1), ZibScript::ScriptError);
  EXPECT_THROW(max * Decimal::FromInt64(2), ZibScript::ScriptError);
  EXPECT_THROW(Decimal::FromInt64(1) / Decimal(), ZibScript::ScriptError);
  EXPECT_THROW(Decimal::Parse("1.2.3"), ZibScript::ScriptError);
  EXPECT_THROW(Decimal::FromDouble(1e30), ZibScript::ScriptError);
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  // A double keeps 15 significant digits on the way in, which also turns 0.1 into exactly 0.1.
  EXPECT_EQ(Decimal::FromDouble(1.0 / 3).ToString(), "0.333333333333333");
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Decimal::Parse("2.5").ToInt64(), 2);
  EXPECT_EQ(Decimal::Parse("3.5").ToInt64(), 4);
  EXPECT_EQ(Decimal::Parse("-0.001").ToString(), "-0.001");
  EXPECT_DOUBLE_EQ(Decimal::Parse("12.25").ToDouble(), 12.25);
  // More than 28 fractional digits round half to even.
  EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000005").ToString(), "0.0000000000000000000000000000");
}
