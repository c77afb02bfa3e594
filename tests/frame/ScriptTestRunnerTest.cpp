/*
 * Runs the script tests held in a text resource and judges them by the log: each EXPECT line of
 * the resource must give one "Test OK" entry, and no entry may hold "Test Failed". The other tests
 * cover a member that scripts must not call, missing resources, and the two console commands.
 * Scripts run in the shared global context, so the variables they set can be read after the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "config/ScriptConsoleCommands.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Test/ZibScriptTester.h"

namespace fs = std::filesystem;
using ZibScript::ScriptContext;

namespace {

// Counts the lines that begin with EXPECT after leading spaces and tabs. Blank lines are ruled out
// first: find_first_not_of gives npos for them, and compare would throw out_of_range at that
// position.
int CountExpectLines(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
    if (line.find_first_not_of(" \t") != std::string::npos && line.compare(line.find_first_not_of(" \t"), 6, "EXPECT") == 0)
      ++count;
  return count;
}

// Points the resources at an empty folder for one test.
class EmptyResources {
 public:
  // The old root is saved before SetRoot replaces it. The process id in the folder name keeps test
  // processes that run at the same time apart.
  EmptyResources() : _previous(engine::Resources::Root()) {
    _folder = fs::temp_directory_path() / ("tollamer-empty-resources-" + std::to_string(::getpid()));
    fs::create_directories(_folder);
    engine::Resources::SetRoot(_folder);
  }
  // The root is put back first, so it doesn't name a deleted folder. With ec, a failed removal is
  // reported there instead of being thrown out of the destructor.
  ~EmptyResources() {
    engine::Resources::SetRoot(_previous);
    std::error_code ec;
    fs::remove_all(_folder, ec);
  }

 private:
  fs::path _previous;
  fs::path _folder;
};

}  // namespace

TEST(ScriptTestRunner, EveryTestOfTheResourcePasses) {
  std::optional<std::string> text = engine::Resources::LoadText(ZibScript::Test::ZibScriptTester::RESOURCE_NAME);
  ASSERT_TRUE(text.has_value());
  const int expected = CountExpectLines(*text);
  // With no EXPECT lines, the count at the end would match without a single test having run.
  ASSERT_GT(expected, 0);

  engine::LogCapture log;
  ZibScript::Test::ZibScriptTester::RunScriptTests();
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.text.find("Test Failed"), std::string::npos) << entry.text;
  EXPECT_EQ(log.Count("Test OK"), expected);
  // The tests' top-level variables stay in the global context for later scripts.
  EXPECT_FALSE(ScriptContext::GlobalContext().GetVariable("$result").IsNull());
}

TEST(ScriptTestRunner, InternalMembersAreOutOfScriptsReach) {
  // The script is built outside EXPECT_THROW, so an error from the constructor would fail the
  // test; the expected one has to come from Run.
  ZibScript::Script script("new ZibScript.Test.TestObject().InternalMethod();");
  EXPECT_THROW(script.Run(&ScriptContext::GlobalContext()), ZibScript::ScriptError);
}

TEST(ScriptTestRunner, MissingResourcesAreLoggedAndRunNothing) {
  EmptyResources empty;
  engine::LogCapture log;
  ZibScript::Test::ZibScriptTester::RunScriptTests();
  ScriptConsoleCommands::ScriptDemo();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "zibScriptTest"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scriptDemo"));
  EXPECT_EQ(log.Count("Test OK"), 0);
}

TEST(ScriptTestRunner, ConsoleCommandsRunTheTestsAndTheDemo) {
  // Only the address of this variable matters: it is the key under which the commands are
  // registered and later removed together.
  int owner = 0;
  ScriptConsoleCommands::Register(&owner);
  engine::LogCapture log;
  EXPECT_TRUE(engine::Console::Execute("RunScriptTests").ok);
  EXPECT_GT(log.Count("Test OK"), 0);

  // Drops the entries of the first command, so the checks below see those of ScriptDemo alone.
  log.Clear();
  EXPECT_TRUE(engine::Console::Execute("ScriptDemo").ok);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "CFG> "));
  EXPECT_TRUE(log.Contains("statement_list"));  // the parse tree is logged before the run
  EXPECT_EQ(ScriptContext::GlobalContext().GetVariable("$demoDone").ToString(), "True");

  engine::Console::UnregisterOwner(&owner);
  EXPECT_FALSE(engine::Console::Has("RunScriptTests"));
  EXPECT_FALSE(engine::Console::Has("ScriptDemo"));
}
