// String members count UTF-16 units as the language's strings do, over ASCII, accented,
// CJK and astral-plane text (😀 is U+1F600, the pair D83D DE00). The expected values are
// what a C# program prints for the same expressions, except where a position cuts a pair:
// there C# keeps half a pair, which UTF-8 cannot hold, and the half becomes U+FFFD.

#include <gtest/gtest.h>

#include <string>

#include "script/interpreter/ASTNode.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

using namespace ZibScript;

namespace {

std::string Eval(const std::string& expression) {
  ScriptContext context;
  try {
    Script("$r = " + expression + ";").Run(&context);
  } catch (const ScriptError& error) {
    return "error: " + error.FullMessage();
  }
  return ASTNode::SafeTostring(context.GetVariable("$r"), "null");
}

}  // namespace

TEST(ScriptString, MembersCountUtf16Units) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  const Case cases[] = {
      {"\"hello\".Length", "5"},
      {"\"héllo\".Length", "5"},
      {"\"日本語\".Length", "3"},
      {"\"a😀b\".Length", "4"},
      {"\"\".Length", "0"},

      {"\"hello\".Substring(1, 3)", "ell"},
      {"\"héllo\".Substring(0, 2)", "hé"},
      {"\"héllo\".Substring(1)", "éllo"},
      {"\"日本語\".Substring(1, 1)", "本"},
      {"\"a😀b\".Substring(1, 2)", "😀"},
      {"\"a😀b\".Substring(3)", "b"},
      {"\"a😀b\".Substring(4)", ""},
      // Cut pairs: C# gives "a\uD83D" and "\uDE00b".
      {"\"a😀b\".Substring(0, 2)", "a\xEF\xBF\xBD"},
      {"\"a😀b\".Substring(2)", "\xEF\xBF\xBD" "b"},
      {"\"a😀b\".Substring(2).Length", "2"},

      {"\"hello\".IndexOf(\"llo\")", "2"},
      {"\"héllo\".IndexOf(\"llo\")", "2"},
      {"\"日本語\".IndexOf(\"語\")", "2"},
      {"\"a😀b\".IndexOf(\"😀\")", "1"},
      {"\"a😀b\".IndexOf(\"b\")", "3"},
      {"\"a😀b\".IndexOf(\"x\")", "-1"},

      {"(int)\"hello\"[4]", "111"},
      {"(int)\"héllo\"[1]", "233"},
      {"(int)\"日本語\"[2]", "35486"},
      {"(int)\"a😀b\"[1]", "55357"},
      {"(int)\"a😀b\"[2]", "56832"},
      {"\"a😀b\"[3]", "b"},

      {"\"héllo wörld\".ToUpper()", "HÉLLO WÖRLD"},
      {"\"ÀÉÎÕÜ Ÿ\".ToLower()", "àéîõü ÿ"},
      {"\"straße\".ToUpper()", "STRAßE"},
      {"\"ΑΒΓ Σ\".ToLower()", "αβγ σ"},
      {"\"日本語\".ToUpper()", "日本語"},
      {"\"𐐀𐐨\".ToLower() + \"𐐀𐐨\".ToUpper()", "𐐨𐐨𐐀𐐀"},
      {"\"ıi\".ToUpper() + \"İI\".ToLower()", "ıIİi"},

      {"\" \u00A0héllo\u3000\\t\".Trim()", "héllo"},
      {"\"\u2003\".Trim().Length", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;

  EXPECT_NE(Eval("\"a😀b\".Substring(3, 2)").find("Index was outside the bounds"), std::string::npos);
  EXPECT_NE(Eval("\"a😀b\"[4]").find("Index was outside the bounds"), std::string::npos);
}

TEST(ScriptString, ForeachWalksUnitsAndAPairIsNoSingleCharacter) {
  ScriptContext context;
  Script("int n = 0; int last = 0; foreach (char c in \"é😀\") { n++; last = (int)c; } $r = n + \" \" + last;").Run(&context);
  EXPECT_EQ(context.GetVariable("$r").ToString(), "3 56832");
  EXPECT_EQ(Eval("(char)\"é\""), "é");
  EXPECT_NE(Eval("(char)\"😀\"").find("exactly one character"), std::string::npos);
}
