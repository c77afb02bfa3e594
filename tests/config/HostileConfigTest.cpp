// Downloaded configuration text is outside input: what it can do to start-up is bounded.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "config/ConfigApplyPass.h"
#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ConfigPatch.h"
#include "config/ConfigScript.h"
#include "config/ReflectionPatcher.h"
#include "engine/Log.h"
#include "engine/Regex.h"
#include "script/interpreter/ScriptContext.h"
#include "tests/support/ProcessState.h"

namespace {

class HostileConfigTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProcessStateForTests(); }

  ConfigData Parse(const std::string& text) {
    ConfigData data;
    ConfigParser::ParseConfig(text, data);
    return data;
  }

  static std::string Global(const std::string& name) {
    return ZibScript::ScriptContext::GlobalContext().GetVariable(name).ToString();
  }

  engine::LogCapture log;
};

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// The scanner stands for the comment pattern; on short texts the pattern engine's own
// backtracking is cheap, so every text of the alphabet's troublemakers is compared.
TEST_F(HostileConfigTest, CommentScannerAgreesWithThePattern) {
  const engine::Regex pattern(R"re(/\*(.*?)\*/|//(.*?)\r?\n|"((\\[^\n]|[^"\n])*)"|@("[^"]*")+)re",
                              engine::Regex::Singleline);
  auto expected = [&](const std::string& text) {
    return pattern.Replace(text, [](const engine::Regex::Match& match) -> std::string {
      if (match.value.rfind("/*", 0) == 0) return "";
      if (match.value.rfind("//", 0) == 0) return "\n";
      return match.value;
    });
  };
  const std::string alphabet = "/*\"\\@\n\ra";
  std::mt19937 random(17);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const size_t length = random() % 14;
    for (size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    ASSERT_EQ(ConfigParser::RemoveComments(text), expected(text)) << "text: " << text;
  }
}

TEST_F(HostileConfigTest, LongCommentsStringsAndEscapesScanInOnePass) {
  // Each of these took the pattern engine minutes (a full re-check of the text per match, a
  // retry over the rest of the text per position) or ran out of its backtracking limit.
  const std::string lines = Repeat("// a comment line\n", 40000);
  EXPECT_EQ(ConfigParser::RemoveComments(lines), std::string(40000, '\n'));
  const std::string unclosed = "x = 1\n" + Repeat("/* ", 200000);
  EXPECT_EQ(ConfigParser::RemoveComments(unclosed), unclosed);
  const std::string slashes = Repeat("/", 400000);
  EXPECT_EQ(ConfigParser::RemoveComments(slashes), slashes);
  const std::string escapes = "s = \"" + Repeat("\\a", 100000) + "\n// gone\n";
  EXPECT_EQ(ConfigParser::RemoveComments(escapes), "s = \"" + Repeat("\\a", 100000) + "\n\n");
  const std::string longString = "s = \"" + std::string(640000, 'x') + "//kept\"\n";
  EXPECT_EQ(ConfigParser::RemoveComments(longString), longString);
}

TEST_F(HostileConfigTest, InvalidUtf8StopsTheConfigurationInsteadOfRevivingCommentedLines) {
  // The pattern engine failed on the byte and the failure read as "no comment here".
  const std::string text = "$live = 1\n// $live = 2 caf\xE9\n";
  ConfigData data;
  try {
    ConfigParser::ParseConfig(text, data);
    FAIL() << "invalid UTF-8 parsed";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("not valid UTF-8"), std::string::npos);
  }
  // A pattern that meets such text says so, never "no match".
  EXPECT_THROW(engine::Regex("a").IsMatch("caf\xE9"), std::runtime_error);
  EXPECT_THROW(engine::Regex("a").Matches("a caf\xE9 a"), std::runtime_error);
}

TEST_F(HostileConfigTest, AliasExpansionIsCapped) {
  ConfigData data = Parse("#alias a a+a+a+a+a+a+a+a\nx = a\n");
  data.GlobalSet->Apply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Failed patching x = a\nAlias substitution makes the text longer"));
  // Real substitutions still lengthen a text several times.
  ReflectionPatcher::ClearAliases();
  ReflectionPatcher::AddAlias("p", "/Canvas/Popups/Shop/Panel");
  const std::string patch = Repeat("p.x = 1; ", 2000);
  EXPECT_EQ(ReflectionPatcher::SubstitutesAliases(patch, false), Repeat("@Canvas/Popups/Shop/Panel.x = 1; ", 2000));
}

TEST_F(HostileConfigTest, AScriptThatRunsItselfStopsAtTheNestingLimit) {
  ConfigData data = Parse(
      "$runs = 0\n"
      "#script a\n"
      "$runs = $runs + 1;\n"
      "ConfigScript.RunNamedScript(\"a\");\n"
      "ConfigScript.RunNamedScript(\"a\");\n"
      "#endscript\n"
      "run a\n"
      "$after = 1\n");
  data.GlobalSet->Apply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Configuration nested more than 64 deep: script a"));
  EXPECT_EQ(Global("$after"), "1");
  // Two calls a level: the budget, not the depth, bounds the whole tree.
  EXPECT_LE(std::stoi(Global("$runs")), ConfigApplyPass::MAX_APPLICATIONS);
}

TEST_F(HostileConfigTest, SetsThatDoubleAtEveryLevelStopAtTheBudget) {
  std::string text = "config s0\n$count = $count + 1\n";
  for (int i = 1; i <= 40; ++i) {
    const std::string previous = "s" + std::to_string(i - 1);
    text += "config s" + std::to_string(i) + "\nset " + previous + "\nset " + previous + "\n";
  }
  text += "panel p\n$count = 0\nset s40\n$after = 1\n";
  ConfigData data = Parse(text);
  data.Panels[0]->Apply();
  EXPECT_EQ(log.Count("set applications and script runs in one pass"), 1);
  EXPECT_LE(std::stoi(Global("$count")), ConfigApplyPass::MAX_APPLICATIONS);
  // The budget ends with the pass: the next one applies in full.
  ConfigData small = Parse("config s\n$small = 1\npanel q\nset s\n");
  small.Panels[0]->Apply();
  EXPECT_EQ(Global("$small"), "1");
}

}  // namespace
