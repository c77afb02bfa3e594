/*
 * Parses small configuration texts, applies their sets and checks the script variables and log
 * lines that result. A typical test gets its data from Parse, calls Apply on the global set or a
 * panel, and reads the effect back with Global. Variables and named scripts live in process-wide
 * state, so TearDown resets it after each test. One test builds a set by hand instead, and the
 * last drives the parser from a script.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ConfigPatch.h"
#include "config/ConfigScript.h"
#include "config/ReflectionPatcher.h"
#include "engine/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "tests/support/ProcessState.h"

namespace {

std::string Global(const std::string& name) { return ZibScript::ScriptContext::GlobalContext().GetVariable(name).ToString(); }

class ConfigItemApplyTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProcessStateForTests(); }

  ConfigData Parse(const std::string& text) {
    ConfigData data;
    ConfigParser::ParseConfig(text, data);
    return data;
  }

  engine::LogCapture log;
};

TEST_F(ConfigItemApplyTest, PatchesRunWithAliasesAndFailuresShowTheLineAsWritten) {
  // price stands for $patchPrice, so the two assignments give 150 and then 150 * 2 = 300. The
  // failing line between them does not stop the pass, and its error shows the alias missing, not
  // NoSuchType.
  ConfigData data = Parse(
      "#alias price $patchPrice\n"
      "#alias missing NoSuchType\n"
      "price = 150\n"
      "missing.Value = 1\n"
      "price = price * 2\n");
  data.GlobalSet->Apply();
  EXPECT_EQ(Global("$patchPrice"), "300");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Failed patching missing.Value = 1\n"));
}

TEST_F(ConfigItemApplyTest, NamedBlocksRunOnlyFromRunLinesAfterThemInThePass) {
  ConfigData data = Parse(
      "$trace = \"\"\n"
      "run tick\n"
      "#script tick\n"
      "$trace = $trace + \"t\";\n"
      "#endscript\n"
      "#script\n"
      "$trace = $trace + \"u\";\n"
      "#endscript\n"
      "panel p\n"
      "run tick\n"
      "run tick\n");
  // The first run line comes before the block named tick, so it only logs an error. Defining tick
  // runs nothing; the unnamed block runs in its place and leaves u.
  data.GlobalSet->Apply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Missing script tick"));
  EXPECT_EQ(Global("$trace"), "u");
  // tick is still registered from the global pass, so the two run lines append t twice.
  data.Panels[0]->Apply();
  EXPECT_EQ(Global("$trace"), "utt");

  ConfigScript::ClearNamedScripts();
  log.Clear();
  data.Panels[0]->Apply();
  EXPECT_EQ(log.Count("CFG> Missing script tick"), 2);
  EXPECT_EQ(Global("$trace"), "utt");
}

TEST_F(ConfigItemApplyTest, FailingScriptIsLoggedAndTheNextEntryApplied) {
  ConfigData data = Parse(
      "$after = 0\n"
      "#script\n"
      "NoSuchType.Call();\n"
      "#endscript\n"
      "$after = 1\n");
  data.GlobalSet->Apply();
  EXPECT_EQ(Global("$after"), "1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchType"));
  EXPECT_FALSE(log.Contains("CFG> Failed patching"));
}

TEST_F(ConfigItemApplyTest, SetThatIncludesItselfIsRefusedWhenApplied) {
  auto loop = std::make_shared<ConfigSet>("loop");
  loop->Patches.push_back(std::make_shared<ConfigPatch>("$loops = $loops + 1"));
  // The set now holds itself, so an unguarded Apply would recurse without end. The patch before it
  // runs once: $loops = 0 + 1.
  loop->Patches.push_back(loop);
  Parse("$loops = 0").GlobalSet->Apply();
  loop->Apply();
  EXPECT_EQ(Global("$loops"), "1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Config set [loop] includes itself"));
  EXPECT_EQ(loop->Dump(0), "config loop:\n  $loops = $loops + 1\n  config loop:\n");
  loop->Patches.clear();  // breaks the ownership cycle
}

TEST_F(ConfigItemApplyTest, ScriptsReachTheParsedConfiguration) {
  ZibScript::Script script(
      "var data = new ConfigData();\n"
      "ConfigParser.ParseConfig(\"#alias gm GameManager.Instance\\npanel A 5\\nx = 1\", data);\n"
      "$odds = data.Panels[0].Odds;\n"
      "$patch = ((ConfigPatch)data.Panels[0].Patches[0]).PatchCode;\n"
      "$alias = ReflectionPatcher.SubstitutesAliases(\"gm.Save\", false);\n");
  script.Run();
  EXPECT_EQ(Global("$odds"), "5");
  EXPECT_EQ(Global("$patch"), "x = 1");
  EXPECT_EQ(Global("$alias"), "GameManager.Instance.Save");
}

}  // namespace
