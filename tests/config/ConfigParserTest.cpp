/*
 * Feeds short configuration texts to ConfigParser and compares the resulting ConfigData, alias
 * table and log with written-out expectations. Comments are removed first, then the text is read
 * line by line: a panel or config line opens a container, and the entries after it land there, or
 * in the global set while none is open. A faulty line is logged and skipped, but a malformed
 * version number throws. Aliases live in static state outside ConfigData, so the fixture clears
 * them after each test, while the log capture is new with every fixture object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ConfigPatch.h"
#include "config/ConfigScript.h"
#include "config/ConfigScriptRun.h"
#include "config/ReflectionPatcher.h"
#include "engine/Log.h"

namespace {

class ConfigParserTest : public ::testing::Test {
 protected:
  void TearDown() override { ReflectionPatcher::ClearAliases(); }

  ConfigData Parse(const std::string& text) {
    ConfigData data;
    ConfigParser::ParseConfig(text, data);
    return data;
  }

  engine::LogCapture log;
};

// An entry of another type gives a placeholder text, so a wrong entry shows up as a failed
// comparison and not as a null dereference.
std::string CodeOf(const std::shared_ptr<ConfigItem>& item) {
  auto patch = std::dynamic_pointer_cast<ConfigPatch>(item);
  return patch ? patch->PatchCode : "<not a patch>";
}

TEST_F(ConfigParserTest, PatchLinesOnlyFillTheGlobalSet) {
  ConfigData fresh;
  // The global set exists before any parse but has no name yet; the parse names it, as the check
  // further down shows.
  EXPECT_EQ(fresh.GlobalSet->Name, "");

  // Covers the trimming at both ends: leading blanks, the carriage return and trailing semicolons
  // and colons go, and the empty line adds no entry.
  ConfigData data = Parse("  GameManager.Instance.FirstRetryPrice = 150;\r\n\nSave.Coins = 3 ;:\n");
  EXPECT_EQ(data.GlobalSet->Name, "global");
  ASSERT_EQ(data.GlobalSet->Patches.size(), 2u);
  EXPECT_EQ(CodeOf(data.GlobalSet->Patches[0]), "GameManager.Instance.FirstRetryPrice = 150");
  EXPECT_EQ(CodeOf(data.GlobalSet->Patches[1]), "Save.Coins = 3");
  EXPECT_TRUE(data.Panels.empty());
  EXPECT_TRUE(data.ConfigSets.empty());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigParserTest, ParsingEmptiesTheTargetAndTheAliasTable) {
  // The first text leaves something in each place the second parse has to empty: an alias, a named
  // set and a panel.
  ConfigData data = Parse("#alias a b\nconfig s\nx = 1\npanel p\ny = 2\n");
  ConfigParser::ParseConfig("z = 3", data);
  EXPECT_TRUE(data.Panels.empty());
  EXPECT_TRUE(data.ConfigSets.empty());
  EXPECT_EQ(data.GlobalSet->Patches.size(), 1u);
  EXPECT_TRUE(ReflectionPatcher::Aliases().empty());
}

struct PanelCase {
  std::string line;
  float odds;
};

TEST_F(ConfigParserTest, PanelTagsSetOddsAndFailedPlatformOrVersionGivesZero) {
  // The expected odds hold only while the running platform counts as android and the game version
  // lies between 0.1 and 99. A panel without a number gets 100, and a failed condition gives 0
  // whatever number stands beside it.
  const std::vector<PanelCase> cases = {
      {"panel A", 100},
      {"panel A 30 platform-android:", 30},
      {"panel A 30 PLATFORM-Android", 30},
      {"panel A 30 platform-ios", 0},
      {"panel A platform-ios platform-android 5", 5},  // the last platform word decides
      {"panel A 10 -2.5e1", -25},                     // the last number wins
      {"panel A 30 minversion-99", 0},
      {"panel A 30 minversion-0.1 maxversion-99", 30},
      {"panel A 30 MaxVersion-0.1", 0},
  };
  for (const auto& c : cases) {
    ConfigData data = Parse(c.line + "\nx = 1\n");
    ASSERT_EQ(data.Panels.size(), 1u) << c.line;
    EXPECT_EQ(data.Panels[0]->Name, "A");
    EXPECT_FLOAT_EQ(data.Panels[0]->Odds, c.odds) << c.line;
    EXPECT_EQ(data.Panels[0]->Patches.size(), 1u) << c.line;  // entries are kept even at odds 0
  }
  EXPECT_TRUE(log.Entries().empty());

  // Parsed after the check for an empty log, because the unknown tag adds a warning.
  Parse("panel A 30 beta");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CFG> Unknown tag beta"));
}

TEST_F(ConfigParserTest, BadVersionTagThrowsAndKeepsWhatWasRead) {
  ConfigData data;
  // The tags are read before the panel is stored, so the throw leaves no half-built panel. The
  // patch above it stays, and the line below it is not reached.
  EXPECT_THROW(ConfigParser::ParseConfig("x = 1\npanel A minversion-1.b\ny = 2\n", data), std::invalid_argument);
  EXPECT_EQ(data.GlobalSet->Patches.size(), 1u);
  EXPECT_TRUE(data.Panels.empty());
  // The part after the dot does not fit an int, which gives a different exception from a part that
  // is no number.
  EXPECT_THROW(ConfigParser::ParseConfig("panel A maxversion-1.99999999999", data), std::out_of_range);
}

TEST_F(ConfigParserTest, VersionValues) {
  // Each further part weighs a hundredth of the one before it: 1 + 2/100 + 3/10000 = 1.0203. By
  // the same sum 1.10 is 1 + 10/100 = 1.1, so it ranks above 1.2 written as 1.02.
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion("1.2.3"), 1.0203);
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion("1.10"), 1.1);
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion("2"), 2.0);
  // A later part counts as 99 at most, so that it cannot carry over into the part before it.
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion("1.2.300"), ConfigParser::ParseVersion("1.2.99"));
  // Commas separate as dots do, and empty parts take up no position: the 2 still counts as the
  // second part, giving 1 + 2/100.
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion("1,,2."), 1.02);
  // Blanks before a part and a sign are accepted, so this is 1 - 2/100 = 0.98.
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion(" +1. -2"), 0.98);
  EXPECT_DOUBLE_EQ(ConfigParser::ParseVersion(""), 0.0);
  EXPECT_THROW(ConfigParser::ParseVersion("1.x"), std::invalid_argument);
  // A part made of a blank is not empty, so it is read as a number and fails, unlike the trailing
  // dot in "1,,2." above.
  EXPECT_THROW(ConfigParser::ParseVersion("1. "), std::invalid_argument);
  EXPECT_THROW(ConfigParser::ParseVersion("3000000000"), std::out_of_range);
}

struct LineErrorCase {
  std::string text;
  std::string expected;
};

TEST_F(ConfigParserTest, LineErrorsNameTheLineAndTheParseGoesOn) {
  const std::vector<LineErrorCase> cases = {
      {"x = 1\nrun\n", "CFG> Line 2 : Missing script name\nrun"},
      {"#alias a\n", "CFG> Line 1 : Syntax error\n#alias a"},
      {"#alias a b c\n", "CFG> Line 1 : Syntax error\n#alias a b c"},
      {"set\n", "CFG> Line 1 : Syntax error\nset"},
      {"set a b\n", "CFG> Line 1 : Syntax error\nset a b"},
      {"panel\n", "CFG> Line 1 : Syntax error\npanel"},
      {"config :\n", "CFG> Line 1 : Syntax error\nconfig :"},
      {"hello world\n", "CFG> Line 1 : Unrecognized sequence\nhello world"},
      {"#endscript\n", "CFG> Line 1 : Unrecognized sequence\n#endscript"},
      {"#SCRIPT\nx = 1\n", "CFG> Line 1 : Unrecognized sequence\n#SCRIPT"},
      {"/* one\ntwo\nthree */ y = 1\n  run  \n", "CFG> Line 2 : Missing script name\n  run  "},
      {"// one\n// two\nrun\n", "CFG> Line 3 : Missing script name\nrun"},
  };
  for (const auto& c : cases) {
    // One capture serves the whole loop, so without this a message from an earlier case could
    // satisfy a later one.
    log.Clear();
    ConfigData data = Parse(c.text);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected)) << c.text;
  }
  EXPECT_TRUE(ReflectionPatcher::Aliases().empty());
  // "#SCRIPT" opened no block: the line after it is a patch.
  ConfigData data = Parse("#SCRIPT\nx = 1\n");
  EXPECT_EQ(data.GlobalSet->Patches.size(), 1u);
}

TEST_F(ConfigParserTest, AliasKeywordIsCaseInsensitiveOnLongerLines) {
  // The first word is lower-cased only when more words follow, which is why #ALIAS works here
  // while a lone #SCRIPT is not recognized.
  Parse("#ALIAS gm GameManager.Instance\n#alias board /Game/Board\n");
  EXPECT_EQ(ReflectionPatcher::Aliases(), (std::vector<std::string>{"gm", "board"}));
  EXPECT_EQ(ReflectionPatcher::ReplacementOf("gm"), "GameManager.Instance");
  // A replacement that starts with a slash is stored with @ in its place.
  EXPECT_EQ(ReflectionPatcher::ReplacementOf("board"), "@Game/Board");
}

TEST_F(ConfigParserTest, NamedSetsAreIncludedByObjectAndOnlyBackwards) {
  ConfigData data = Parse(
      "panel early\n"
      "set later\n"
      "config base\n"
      "a = 1\n"
      "config later\n"
      "b = 2\n"
      "config base\n"
      "c = 3\n"
      "panel one 50\n"
      "set base\n"
      "panel two 50\n"
      "set base\n"
      "set later\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Line 2 : Invalid Config Set [later]"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CFG> Duplicate config definition base"));
  ASSERT_EQ(data.Panels.size(), 3u);
  EXPECT_TRUE(data.Panels[0]->Patches.empty());
  ASSERT_EQ(data.Panels[1]->Patches.size(), 1u);
  ASSERT_EQ(data.Panels[2]->Patches.size(), 2u);
  // The later definition of "base" is the one included, and both panels share it.
  auto base = std::dynamic_pointer_cast<ConfigSet>(data.Panels[1]->Patches[0]);
  ASSERT_NE(base, nullptr);
  // Compares pointers: the panels hold the same set object, not equal copies.
  EXPECT_EQ(base, data.Panels[2]->Patches[0]);
  EXPECT_EQ(base, data.ConfigSets.at("base"));
  ASSERT_EQ(base->Patches.size(), 1u);
  EXPECT_EQ(CodeOf(base->Patches[0]), "c = 3");
  EXPECT_TRUE(data.GlobalSet->Patches.empty());
}

TEST_F(ConfigParserTest, SetOfAnotherPlatformCollectsEntriesNothingRefersTo) {
  // A config line takes platform tags but neither odds nor version limits, hence the two warnings.
  // The set for the other platform still collects x = 1, which keeps that patch from falling into
  // panel p, but it is never registered, so "set ios" cannot find it.
  ConfigData data = Parse(
      "panel p\n"
      "config ios platform-ios 10 minversion-1\n"
      "x = 1\n"
      "set ios\n"
      "panel q\n"
      "y = 2\n");
  EXPECT_TRUE(data.ConfigSets.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CFG> Unknown tag 10"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CFG> Unknown tag minversion-1"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Line 4 : Invalid Config Set [ios]"));
  ASSERT_EQ(data.Panels.size(), 2u);
  EXPECT_TRUE(data.Panels[0]->Patches.empty());
  EXPECT_EQ(data.Panels[1]->Patches.size(), 1u);
}

TEST_F(ConfigParserTest, SetCannotIncludeItself) {
  ConfigData data = Parse("config loop\nx = 1\nset loop\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Line 3 : Config Set [loop] cannot include itself"));
  EXPECT_EQ(data.ConfigSets.at("loop")->Patches.size(), 1u);
}

TEST_F(ConfigParserTest, ScriptBlocksKeepIndentationDropBlankAndCommentLinesAndSubstituteAliases) {
  ConfigData data = Parse(
      "#alias t ZibScript.Test.TestObject\n"
      "#script setup\n"
      "    if (t.StaticField == \"//kept\") {\n"
      "\n"
      "      // a comment line\n"
      "      t.StaticField = \"a\"; // trailing comment\n"
      "    }\n"
      "#EndScript setup\n"  // the first word of a longer line is lower-cased

      "panel p\n"
      "run setup\n"
      "#script\n"
      "x = 1;\n");
  ASSERT_EQ(data.GlobalSet->Patches.size(), 1u);
  auto script = std::dynamic_pointer_cast<ConfigScript>(data.GlobalSet->Patches[0]);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->ScriptName(), std::optional<std::string>("setup"));
  ASSERT_TRUE(script->SourceCode().has_value());
  // The alias t is already replaced in the source. The comment line has become blank and is
  // dropped like the empty one, while the trailing comment leaves the blank that stood before it.
  EXPECT_EQ(*script->SourceCode(),
            "    if (ZibScript.Test.TestObject.StaticField == \"//kept\") {\n"
            "      ZibScript.Test.TestObject.StaticField = \"a\"; \n"
            "    }\n");
  ASSERT_EQ(data.Panels.size(), 1u);
  // The unterminated block at the end is lost; the run line stays.
  ASSERT_EQ(data.Panels[0]->Patches.size(), 1u);
  auto run = std::dynamic_pointer_cast<ConfigScriptRun>(data.Panels[0]->Patches[0]);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->ScriptName(), "setup");
  EXPECT_TRUE(log.Entries().empty());
}

struct CommentCase {
  std::string input;
  std::string expected;
};

TEST_F(ConfigParserTest, CommentsGoButMarkersInsideStringsStay) {
  // A line comment is replaced by a bare line break, even after \r\n, and it needs that break to
  // count as a comment, so the one on an unfinished last line stays. Strings are skipped whole,
  // with \" as an escape in plain ones and a doubled quote in @ strings, which may also span
  // lines.
  const std::vector<CommentCase> cases = {
      {"a = 1 // note\nb = 2", "a = 1 \nb = 2"},
      {"a = 1 // note\r\nb", "a = 1 \nb"},
      {"a /* x\ny */ = 1\n", "a  = 1\n"},
      {"s = \"http://x/*y*/\" // c\n", "s = \"http://x/*y*/\" \n"},
      {"s = \"q\\\"//\" + 1\n", "s = \"q\\\"//\" + 1\n"},
      {"s = @\"a \"\"//\"\"\n/*b*/\"\n", "s = @\"a \"\"//\"\"\n/*b*/\"\n"},
      {"a = 1 // last line", "a = 1 // last line"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConfigParser::RemoveComments(c.input), c.expected) << c.input;
}

TEST_F(ConfigParserTest, DumpWritesOneIndentedLinePerEntryAndReadsBack) {
  ConfigData data = Parse(
      "x = 1\n"
      "#script\ny = 2\n#endscript\n"
      "#script named\ny = 3\n#endscript\n"
      "config base\nz = 4\n"
      "panel p 20\nset base\nrun named\n");
  // An included set is written out in full, one level deeper, whereas a script shows only its name
  // and a run line only its target.
  const std::string dump = data.GlobalSet->Dump(0) + data.Panels[0]->Dump(0);
  EXPECT_EQ(dump,
            "config global:\n"
            "  x = 1\n"
            "  <Script>\n"
            "  <Script named>\n"
            "panel p:\n"
            "  config base:\n"
            "    z = 4\n"
            "  run named\n");
  // Dump ends its headers with a colon; the parser strips it, so the names come back as "p" and
  // "base".
  ConfigData reread = Parse("panel p:\nconfig base:\n");
  ASSERT_EQ(reread.Panels.size(), 1u);
  EXPECT_EQ(reread.Panels[0]->Name, "p");
  EXPECT_EQ(reread.ConfigSets.count("base"), 1u);
}

}  // namespace
