/*
 * Checks matching, replacement and error reporting of the regex wrapper.
 */
#include "engine/Regex.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Regex;

TEST(Regex, LookBehindLazyAndSingleLine) {
  Regex behind("(?<=\\$)\\w+");
  EXPECT_EQ("name", behind.First("cost $name here").value);
  Regex lazy("#script(.*?)#endscript", Regex::Singleline);
  auto matches = lazy.Matches("#script a\nb #endscript x #script c #endscript");
  ASSERT_EQ(2u, matches.size());
  EXPECT_EQ(" a\nb ", matches[0].groups[1].value);
  EXPECT_EQ(" c ", matches[1].groups[1].value);
  // Without Singleline the dot stops at the newline.
  EXPECT_FALSE(Regex("#script(.*?)#endscript").IsMatch("#script a\nb #endscript"));
}

TEST(Regex, ReplaceByCallbackAndPattern) {
  Regex word("(?<w>[a-z]+)");
  EXPECT_EQ("[ab] 1 [c]", word.Replace("ab 1 c", [](const Regex::Match& m) { return "[" + m.value + "]"; }));
  EXPECT_EQ("<ab> 1 <c>", word.Replace("ab 1 c", "<${w}>"));
  // "$$" gives a literal dollar, and "$1" reaches the named group by its number.
  EXPECT_EQ("$ab 1 $c", word.Replace("ab 1 c", "$$$1"));
  // Empty matches fall before and after é, never between its two UTF-8 bytes.
  EXPECT_EQ("-é-", Regex("x*").Replace("é", "-"));
}

TEST(Regex, BadPatternThrowsWithMessage) {
  try {
    Regex bad("(unclosed");
    // Reached only if the constructor did not throw.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("(unclosed"));
  }
}
