/*
 * Checks the text substitution that rewrites patch lines through a table of aliases: which
 * occurrences of a name count, how replacements that hold further aliases expand, and what becomes
 * of path values and huge numbers. The table is static state shared by the tests, so the fixture
 * empties it around each one. A test fills the table, passes a line through SubstitutesAliases and
 * compares the text that comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <stdexcept>

#include "config/ReflectionPatcher.h"

namespace {

class ReflectionPatcherTest : public ::testing::Test {
 protected:
  // A leftover alias would rewrite later inputs, and would also switch on the huge-number
  // rewriting, which needs a non-empty table.
  void SetUp() override { ReflectionPatcher::ClearAliases(); }
  void TearDown() override { ReflectionPatcher::ClearAliases(); }
};

struct SubstitutionCase {
  std::string input;
  std::string expected;
};

TEST_F(ReflectionPatcherTest, ReplacesWholeWordsOutsideStrings) {
  ReflectionPatcher::AddAlias("a", "b");
  const std::vector<SubstitutionCase> cases = {
      {"a.c = 1", "b.c = 1"},
      {"x.a = 1", "x.a = 1"},          // a member name after "." stays
      {"a_1 = 2", "a_1 = 2"},          // part of a longer word
      {"ba = 2", "ba = 2"},
      {"s = \"a\"", "s = \"a\""},      // inside a string literal
      {"s = \"x\" + a", "s = \"x\" + b"},
      {"f(a, a)", "f(b, b)"},
      {"a", "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReflectionPatcher::SubstitutesAliases(c.input, false), c.expected) << c.input;
}

TEST_F(ReflectionPatcherTest, ExpandsAliasesInsideReplacementsForAtMostElevenPasses) {
  ReflectionPatcher::AddAlias("a", "b");
  ReflectionPatcher::AddAlias("b", "c");
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("a = 1", false), "c = 1");

  ReflectionPatcher::ClearAliases();
  ReflectionPatcher::AddAlias("x", "x.y");
  std::string expected = "x";
  // Each pass turns the leading x into x.y, while a y after a dot is no alias, so the pass limit
  // alone ends this self-referring alias.
  for (int i = 0; i < 11; ++i) expected += ".y";
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = 1", false), expected + " = 1");
}

TEST_F(ReflectionPatcherTest, SceneRootPathBecomesScenePathNotationAndRedefinitionWins) {
  ReflectionPatcher::AddAlias("board", "/Game/Board");
  // The leading slash of the replacement becomes "@", so /Game/Board is written as @Game/Board.
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("board.active = false", false), "@Game/Board.active = false");
  ReflectionPatcher::AddAlias("board", "Other");
  ASSERT_EQ(ReflectionPatcher::Aliases().size(), 1u);
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("board.active = false", false), "Other.active = false");
}

TEST_F(ReflectionPatcherTest, HugeNumbersBecomeCodeOnlyWithAnAliasTable) {
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = 1.5#3", true), "x = 1.5#3");
  ReflectionPatcher::AddAlias("q", "r");
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = 1.5#3 + 2#10", true),
            "x = HugeNumber.FromString(\"1.5#3\") + HugeNumber.FromString(\"2#10\")");
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = 1.5#3", false), "x = 1.5#3");
}

TEST_F(ReflectionPatcherTest, AliasWithPatternCharactersMatchesLiterally) {
  ReflectionPatcher::AddAlias("gm.i", "GameManager.Instance");
  // Read as a regular expression this name would be malformed, so its mere presence tests the
  // calls below.
  ReflectionPatcher::AddAlias("f(", "broken");
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("gm.i.Coins = 1", false), "GameManager.Instance.Coins = 1");
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("gmxi.Coins = 1", false), "gmxi.Coins = 1");
  EXPECT_THROW(ReflectionPatcher::AddAlias("", "x"), std::invalid_argument);
}

}  // namespace
