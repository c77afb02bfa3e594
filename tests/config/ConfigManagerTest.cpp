/*
 * Drives the configuration manager from download to applied panel, against a loopback HTTP server
 * and a data folder made for each test. Fetch starts the download routine and steps engine frames
 * until its completion is called; the tests then look at the parsed target, the encrypted cache
 * file and the log. Configuration lines and scripts append letters to the script variable $trace,
 * so its final text shows what ran and in which order. The cypher, the variables and the engine
 * objects are shared by the process, which is why each test starts and ends with a reset. The last
 * fixture runs the same path through the real game scene.
 */
#include "tests/support/DataFolder.h"
#include "config/ConfigData.h"
#include "config/ConfigManager.h"
#include "config/ConfigScript.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Crypto.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "frame/TrackingManager.h"
#include "scenes/Scenes.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ScriptReach.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>


namespace fs = std::filesystem;

namespace {

// Both strings are 16 characters long: the .bin test copies exactly 16 bytes of each into the AES
// key and the IV, so that its body matches what the manager decrypts.
constexpr const char* KEY = "0123456789abcdef";
constexpr const char* SALT = "fedcba9876543210";

void RunScript(const std::string& code) { ZibScript::Script(code).Run(); }

std::string Ok(const std::string& body) { return LoopbackServer::Response("200 OK", body); }

class ConfigManagerTest : public ::testing::Test {
 protected:
  // The cypher is set after the reset, and $trace starts as an empty string because the test
  // configurations append to it without ever creating it.
  void SetUp() override {
    _dir = UseNewDataFolder("config");
    ResetProcessStateForTests();
    ConfigManager::SetCypher(KEY, SALT);
    RunScript("$trace = \"\";");
  }
  void TearDown() override {
    ResetProcessStateForTests();
    // With an error code, a folder that cannot be removed does not throw out of the tear-down.
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }

  // Replaces the reachability check before the first frame is stepped, so a test does not depend
  // on the machine having a network.
  ConfigManager* MakeManager() {
    auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    manager->ReachabilityCheck = [] { return true; };
    return manager;
  }

  // Counts the completions instead of keeping a flag, so a callback that fires twice shows up as
  // calls == 2.
  struct Outcome {
    int calls = 0;
    bool success = false;
  };

  // Steps frames until `done` holds. Frames cost next to nothing, so a loopback answer can
  // take thousands of them: with game time frozen (scale 0) the 8 s abort waits for the
  // request's own time-out, which bounds the loop; the real-time guard only stops a hang.
  template <class F>
  static void StepUntil(F done) {
    // Returning does not prove that `done` holds, since the guard also ends the loop after 20 real
    // seconds; callers check the result themselves. The scale goes back to 1 at the end because
    // later steps may need game time to run.
    engine::Time::SetTimeScale(0.f);
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) engine::Application::Step();
    engine::Time::SetTimeScale(1.f);
  }

  // Runs one fetch to its completion.
  Outcome Fetch(ConfigManager* manager, const std::string& address, const std::shared_ptr<ConfigData>& target,
                const std::string& cacheFile) {
    engine::Application::UseFixedStep(0.02f);
    // The callback owns a share of the outcome. If the loop gives up first, a late completion
    // still writes to live memory and not to a dead stack frame.
    auto outcome = std::make_shared<Outcome>();
    manager->StartRoutine(manager->FetchConfig(address, target, cacheFile, [outcome](bool success) {
      ++outcome->calls;
      outcome->success = success;
    }));
    StepUntil([&] { return outcome->calls > 0; });
    // A few more frames after the first completion give a wrong second one the chance to be
    // counted.
    engine::Application::RunFrames(3);
    return *outcome;
  }

  static std::string Trace() { return ZibScript::ScriptContext::GlobalContext().GetVariable("$trace").ToString(); }

  std::string CachePath(const std::string& name) const { return (_dir / "config" / name).string(); }

  fs::path _dir;
};

TEST_F(ConfigManagerTest, PlainDownloadIsParsedAndCachedEncrypted) {
  struct Case {
    std::string path;
    std::string expectedQueryStart;
  };
  // The download address gets a cb number: it opens a query with ? when the address has none, and
  // joins an existing one with &.
  for (const Case& c : {Case{"/live.txt", "/live.txt?cb="}, Case{"/live.txt?v=2", "/live.txt?v=2&cb="}}) {
    SCOPED_TRACE(c.path);
    const std::string text = "A.B = 1\npanel red 40\nC.D = 2\n";
    LoopbackServer server(Ok(text));
    ConfigManager* manager = MakeManager();
    auto target = std::make_shared<ConfigData>();
    const Outcome outcome = Fetch(manager, server.Url(c.path), target, CachePath("main.cfg"));
    EXPECT_EQ(1, outcome.calls);
    EXPECT_TRUE(outcome.success);

    const std::string requested = server.LastTarget();
    ASSERT_EQ(0u, requested.rfind(c.expectedQueryStart, 0)) << requested;
    // What follows the expected start must be a number from 0 to 99998.
    const int number = std::stoi(requested.substr(c.expectedQueryStart.size()));
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 99999);

    // Only A.B = 1 stands before the panel line, so the global set has one patch; C.D = 2 belongs
    // to the panel red.
    ASSERT_EQ(1u, target->GlobalSet->Patches.size());
    ASSERT_EQ(1u, target->Panels.size());
    EXPECT_EQ("red", target->Panels[0]->Name);

    const std::optional<std::string> bytes = engine::Platform::ReadFile(CachePath("main.cfg"));
    ASSERT_TRUE(bytes);
    // The plain text must not be readable in the file, yet decrypting the file must give back the
    // downloaded text unchanged.
    EXPECT_EQ(std::string::npos, bytes->find("A.B"));
    EXPECT_EQ(text, ConfigManager::Decrypt(*bytes));

    ConfigData fromCache;
    EXPECT_TRUE(ConfigManager::TryLoadingFromCache(fromCache, CachePath("main.cfg")));
    EXPECT_EQ(1u, fromCache.Panels.size());
    // The old manager goes, with a step to complete the destruction, before the next case creates
    // its own.
    engine::Destroy(manager->gameObject());
    engine::Application::Step();
  }
}

TEST_F(ConfigManagerTest, OnlyALowerCaseBinAddressIsDecrypted) {
  const std::string text = "panel blue\n";
  engine::Crypto::Key key;
  engine::Crypto::Iv iv;
  std::copy(KEY, KEY + 16, key.begin());
  std::copy(SALT, SALT + 16, iv.begin());
  struct Case {
    std::string path;
    std::string body;
  };
  // The .BIN body is plain text, so that case passes only if the ending is compared with its case
  // and no decryption is tried. In both cases the cache holds the encrypted form of the plain
  // text.
  for (const Case& c : {Case{"/live.bin", engine::Crypto::AesEncrypt(text, key, iv)}, Case{"/live.BIN", text}}) {
    SCOPED_TRACE(c.path);
    LoopbackServer server(Ok(c.body));
    ConfigManager* manager = MakeManager();
    auto target = std::make_shared<ConfigData>();
    EXPECT_TRUE(Fetch(manager, server.Url(c.path), target, CachePath("main.cfg")).success);
    ASSERT_EQ(1u, target->Panels.size());
    EXPECT_EQ("blue", target->Panels[0]->Name);
    EXPECT_EQ(text, ConfigManager::Decrypt(*engine::Platform::ReadFile(CachePath("main.cfg"))));
  }
}

TEST_F(ConfigManagerTest, FailedDownloadsFallBackToTheCache) {
  ConfigManager* manager = MakeManager();
  struct Case {
    std::string name;
    std::optional<std::string> response;
    std::string path;
    std::string logged;
  };
  // The first case fails in the transfer, the other three after a 200 answer whose body cannot be
  // used. The two groups log different messages.
  const std::vector<Case> cases{
      {"http error", std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"), "/c.txt",
       "Error loading config : "},
      {"parse throws", Ok("panel p minversion-1.x\n"), "/c.txt", "Failed parsing web config : "},
      {"does not decrypt", Ok("not a cipher text"), "/c.bin", "Failed parsing web config : "},
      // One byte that is not UTF-8 once made the comment scanner see no comments at all.
      {"invalid UTF-8", Ok("$live = 1\n// $live = 2 caf\xE9\n"), "/c.txt",
       "Failed parsing web config : Configuration text is not valid UTF-8"},
  };
  // The order matters: the uncached pass has to come first, because the file saved for the second
  // pass stays for all its cases.
  for (const bool cached : {false, true}) {
    if (cached) ConfigManager::SaveToCache("panel fromCache\n", CachePath("main.cfg"));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + (cached ? " with cache" : " without cache"));
      LoopbackServer server(c.response);
      engine::LogCapture log;
      auto target = std::make_shared<ConfigData>();
      const Outcome outcome = Fetch(manager, server.Url(c.path), target, CachePath("main.cfg"));
      EXPECT_EQ(1, outcome.calls);
      // Success means that the target got a configuration from somewhere. The same failed download
      // therefore reports false without a cache and true with one, though the error is logged
      // either way.
      EXPECT_EQ(cached, outcome.success);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
      if (cached) {
        ASSERT_EQ(1u, target->Panels.size());
        EXPECT_EQ("fromCache", target->Panels[0]->Name);
        // The failed text never replaced the cache.
        EXPECT_EQ("panel fromCache\n", ConfigManager::Decrypt(*engine::Platform::ReadFile(CachePath("main.cfg"))));
      }
    }
  }
}

TEST_F(ConfigManagerTest, AnUnansweredRequestIsAbortedAfterEightSeconds) {
  ConfigManager::SaveToCache("panel fromCache\n", CachePath("main.cfg"));
  // Without a response the server leaves the request open, so only the manager's own limit can end
  // it.
  LoopbackServer server(std::nullopt);
  ConfigManager* manager = MakeManager();
  engine::LogCapture log;
  auto target = std::make_shared<ConfigData>();
  // A counted number of fixed steps, not a loop on the wall clock: the 400th step reaches the
  // eight seconds, the 401st passes them.
  engine::Application::UseFixedStep(0.02f);
  Outcome outcome;
  manager->StartRoutine(manager->FetchConfig(server.Url("/slow.txt"), target, CachePath("main.cfg"), [&](bool success) {
    ++outcome.calls;
    outcome.success = success;
  }));
  // Game time runs at normal scale here, unlike in StepUntil: 400 * 0.02 s = 8 s is not yet past
  // the limit, and one more step makes 8.02 s.
  engine::Application::RunFrames(400);
  EXPECT_EQ(0, outcome.calls);
  engine::Application::Step();
  EXPECT_EQ(1, outcome.calls);
  // The abort still counts as a success because the cache filled the target.
  EXPECT_TRUE(outcome.success);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading config : Timeout Abortion"));
  ASSERT_EQ(1u, target->Panels.size());
}

TEST_F(ConfigManagerTest, CacheReadsThatFail) {
  ConfigData target;
  engine::LogCapture log;
  // A missing file is an ordinary case: it returns false before the message about loading from the
  // cache is logged.
  EXPECT_FALSE(ConfigManager::TryLoadingFromCache(target, CachePath("missing.cfg")));
  EXPECT_FALSE(log.Contains("Loading config from cyphered cache"));

  // This file exists, so the read gets as far as decrypting, and the failure is logged as an
  // error.
  ASSERT_TRUE(engine::Platform::WriteFileAtomic(CachePath("broken.cfg"), "plain, not encrypted"));
  EXPECT_FALSE(ConfigManager::TryLoadingFromCache(target, CachePath("broken.cfg")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not decrypt"));

  // Cache names come from downloaded addresses: nothing may leave the folder.
  for (const char* name : {"", ".", "..", "a/b", "..\\x"}) EXPECT_EQ("", ConfigManager::CacheFile(name)) << name;
  EXPECT_EQ(CachePath("night.bin"), ConfigManager::CacheFile("night.bin"));
}

TEST_F(ConfigManagerTest, ScriptsNameOnlyCacheFilesOfTheConfigurationFolder) {
  const std::string save = (_dir / "save.json").string();
  ASSERT_TRUE(engine::Platform::WriteFileAtomic(save, "{}"));
  // Four ways out of the folder: an absolute path to an existing file, a relative climb, a climb
  // that starts with the right folder, and an absolute path elsewhere. Both the write and the read
  // must throw for each.
  for (const std::string& path : {save, std::string("../save.json"), CachePath("../save.json"), std::string("/tmp/x")}) {
    SCOPED_TRACE(path);
    for (const std::string& code : {"ConfigManager.SaveToCache(\"x = 1\", \"" + path + "\");",
                                     "ConfigManager.TryLoadingFromCache(new ConfigData(), \"" + path + "\");"}) {
      try {
        RunScript(code);
        ADD_FAILURE() << code;
      } catch (const ZibScript::ScriptError& e) {
        EXPECT_NE(e.FullMessage().find("A script may name only a cache file of the configuration folder"),
                  std::string::npos) << e.FullMessage();
      }
    }
  }
  // The refused writes must not have touched the file before they threw.
  EXPECT_EQ(engine::Platform::ReadFile(save), std::optional<std::string>("{}"));

  // Two accepted forms: a bare file name, and the full path that CacheFile returns. The read of
  // extra.cfg by its bare name finds what the bare-name write stored.
  RunScript("ConfigManager.SaveToCache(\"panel a\", \"extra.cfg\");");
  RunScript("ConfigManager.SaveToCache(\"panel b\", ConfigManager.CacheFile(\"other.cfg\"));");
  RunScript("$loaded = ConfigManager.TryLoadingFromCache(new ConfigData(), \"extra.cfg\");");
  EXPECT_EQ(ZibScript::ScriptContext::GlobalContext().GetVariable("$loaded").ToString(), "True");
  EXPECT_EQ("panel b", ConfigManager::Decrypt(*engine::Platform::ReadFile(CachePath("other.cfg"))));
}

// A script holding a panel keeps it alive after the configuration that held it is gone.
TEST_F(ConfigManagerTest, APanelAScriptHoldsOutlivesItsConfiguration) {
  auto config = std::make_shared<ConfigData>();
  ConfigManager::ParseConfig("panel one\nA.B = 1\n", *config);
  ASSERT_EQ(config->Panels.size(), 1u);
  // A weak pointer watches the panel without keeping it alive, so after the reset only the script
  // value can be the owner.
  const std::weak_ptr<ConfigPanel> panel = config->Panels[0];
  const ZibScript::Type* type = scriptreach::Find("ConfigManager");
  ZibScript::Value held = scriptreach::Call(type, "GetPanel", ZibScript::Value(),
                                            {ZibScript::ToValue(config), ZibScript::ToValue(std::string("one"))});
  config.reset();
  EXPECT_FALSE(panel.expired());
  EXPECT_EQ(ZibScript::FromValue<std::string>(scriptreach::Find("ConfigPanel")->GetField("Name")->GetValue(held)), "one");
  // A name that no panel has comes back to the script as null.
  EXPECT_TRUE(scriptreach::Call(type, "GetPanel", ZibScript::Value(),
                                {ZibScript::ToValue(std::make_shared<ConfigData>()), ZibScript::ToValue(std::string("one"))})
                  .IsNull());
}

TEST_F(ConfigManagerTest, OfflineWithoutCacheLoadsAnEmptyConfiguration) {
  engine::LogCapture log;
  // Built by hand because MakeManager would report the network as reachable. The check is replaced
  // before the first step, and that one step is enough to finish loading.
  auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
  manager->ReachabilityCheck = [] { return false; };
  EXPECT_FALSE(manager->IsLoaded());
  engine::Application::Step();
  EXPECT_TRUE(manager->IsLoaded());
  EXPECT_TRUE(log.Contains("No configuration loaded"));
  const ConfigData& config = *manager->MainConfig();
  EXPECT_EQ("", config.GlobalSet->Name);
  EXPECT_TRUE(config.GlobalSet->Patches.empty());
  EXPECT_TRUE(config.Panels.empty());
  EXPECT_TRUE(config.ConfigSets.empty());
  // With no panels to move to or draw from, the given name comes back unchanged.
  EXPECT_EQ("NotSet", manager->DecidePanel("NotSet"));
}

TEST_F(ConfigManagerTest, ExtraConfigurationsApplyOnceAndRetryAfterAFailure) {
  ConfigManager* manager = MakeManager();
  std::vector<bool> results;
  // Waits for the result list to grow, not for a fixed size, so the same helper serves a download,
  // a failure and a repeat that needs no download.
  auto apply = [&](const std::string& address) {
    const size_t before = results.size();
    manager->ApplyExtraConfig(address, [&](bool ok) { results.push_back(ok); }, "night");
    StepUntil([&] { return results.size() > before; });
  };
  {
    LoopbackServer refusing(LoopbackServer::Response("500 Oops", ""));
    apply(refusing.Url("/events/night.txt"));
  }
  ASSERT_EQ(std::vector<bool>{false}, results);
  // A failed address is not remembered, so a later call may try it again.
  EXPECT_TRUE(manager->extraConfigs.empty());

  LoopbackServer server(Ok("$trace = $trace + \"g\"\npanel night\n$trace = $trace + \"n\"\npanel day\n$trace = $trace + \"d\"\n"));
  const std::string address = server.Url("/events/night.txt");
  apply(address);
  apply(address);  // the one-shot server is gone: a second download would fail
  // The repeat reports true as well, but $trace stays gn: the global line and the panel night ran
  // once, and the panel day, which was not named, did not run.
  EXPECT_EQ((std::vector<bool>{false, true, true}), results);
  EXPECT_EQ("gn", Trace());
  EXPECT_EQ(1u, manager->extraConfigs.count(address));
  // The cache file takes its name from the last part of the address, /events/night.txt.
  EXPECT_TRUE(fs::is_regular_file(CachePath("night.txt")));
}

TEST_F(ConfigManagerTest, ScriptsLoadExtraConfigurationsWithAFunctionAsCompletion) {
  // The script reaches this manager through ConfigManager.Instance, so it must exist before the
  // script runs.
  MakeManager();
  LoopbackServer server(Ok("panel night\n$trace = $trace + \"n\"\n"));
  RunScript("function done = (bool ok) => { $trace = $trace + \":\" + ok; };\n"
            "ConfigManager.Instance.ApplyExtraConfig(\"" + server.Url("/night.bin.txt") + "\", done, \"night\");\n");
  // The colon is written only by the completion function, so it marks the end. That n stands
  // before it shows the panel was applied before the completion was called.
  StepUntil([] { return Trace().find(':') != std::string::npos; });
  EXPECT_EQ("n:True", Trace());
}

TEST_F(ConfigManagerTest, ConsoleCommandsLiveWithTheComponent) {
  ConfigManager* manager = MakeManager();
  EXPECT_TRUE(engine::Console::Has("ScriptDemo"));
  EXPECT_TRUE(engine::Console::Has("RunScriptTests"));
  engine::Destroy(manager->gameObject());
  // The commands are checked after a step, once the destruction has been carried out.
  engine::Application::Step();
  EXPECT_FALSE(engine::Console::Has("ScriptDemo"));
  EXPECT_FALSE(engine::Console::Has("RunScriptTests"));
}

TEST_F(ConfigManagerTest, DecidePanelKeepsMovesOrDraws) {
  ConfigManager* manager = MakeManager();
  ConfigData& config = *manager->MainConfig();
  auto addPanel = [&](const std::string& name, float odds) {
    auto panel = std::make_shared<ConfigPanel>(name);
    panel->Odds = odds;
    config.Panels.push_back(panel);
  };
  addPanel("a", 50);
  addPanel("b", 50);
  addPanel("c", 0);
  EXPECT_EQ("c", manager->DecidePanel("c"));        // kept even at odds 0
  EXPECT_EQ("a", manager->DecidePanel("removed"));  // moved to the first, no draw
  // A fixed seed makes the draws repeatable. With odds of 50 and 50, 400 draws should give about
  // 200 each, so the bound of 120 leaves wide room; c has odds 0 and must not come up.
  engine::Random::InitState(7);
  int drawn[2] = {0, 0};
  for (int i = 0; i < 400; ++i) {
    const std::string panel = manager->DecidePanel("NotSet");
    ASSERT_NE("c", panel);
    ++drawn[panel == "a" ? 0 : 1];
  }
  EXPECT_GT(drawn[0], 120);
  EXPECT_GT(drawn[1], 120);

  for (const auto& panel : config.Panels) panel->Odds = 0;
  // When all odds are 0, nothing can be drawn by weight and the last panel is the answer.
  EXPECT_EQ("c", manager->DecidePanel("NotSet"));
}

TEST_F(ConfigManagerTest, ApplyPanelRunsTheGlobalSetThenThePanel) {
  ConfigManager* manager = MakeManager();
  int raised = 0;
  manager->OnConfigLoaded.Subscribe([&] { ++raised; });
  ConfigManager::ParseConfig(
      "run early\n"
      "#script early\n$trace = $trace + \"E\";\n#endscript\n"
      "#script\n$trace = $trace + \"S\";\n#endscript\n"
      "$trace = $trace + \"g\"\n"
      "panel one\n"
      "$trace = $trace + \"1\"\n"
      "run early\n"
      "Nothing.Here = 3\n"
      "panel two\n"
      "$trace = $trace + \"2\"\n",
      *manager->MainConfig());
  engine::LogCapture log;
  manager->ApplyPanel("one");
  // The letters trace the pass: the first run line finds no script, the unnamed block adds S, the
  // patch g, then panel one adds 1 and its run line E. The definition of early adds nothing by
  // itself, and panel two stays out.
  EXPECT_EQ("Sg1E", Trace());
  EXPECT_EQ(1, raised);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Missing script early"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CFG> Failed patching Nothing.Here = 3"));
  // Named scripts last for one ApplyPanel call, here from the global set into the panel, and are
  // gone afterwards.
  EXPECT_FALSE(ConfigScript::HasNamedScript("early"));

  RunScript("$trace = \"\";");
  // An unknown panel does not stop the global set, and subscribers are still told, so raised
  // reaches 2.
  manager->ApplyPanel("missing");
  EXPECT_EQ("Sg", Trace());
  EXPECT_EQ(2, raised);
}

TEST_F(ConfigManagerTest, DumpShowsTheGlobalSetAndThePanels) {
  ConfigManager* manager = MakeManager();
  ConfigManager::ParseConfig("A.B = 1\npanel one\nC.D = 2\npanel two\n", *manager->MainConfig());
  engine::LogCapture log;
  // True lists the panels after the global set, the empty one with its heading only.
  manager->DumpConfig(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "config global:\n  A.B = 1\npanel one:\n  C.D = 2\npanel two:\n"));
  log.Clear();
  manager->DumpConfig(false);  // no game, so no chosen panel
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "config global:\n  A.B = 1\n"));
  EXPECT_FALSE(log.Contains("panel one"));
}

// The whole road: the game scene downloads its configuration, decides and applies the panel,
// and the game's start-up sees the patched value.
class ConfigSceneTest : public ConfigManagerTest {
 protected:
  void SetUp() override {
    ConfigManagerTest::SetUp();
    // LoadScene finds the game scene by name, so the scenes have to be registered before a test
    // loads it.
    scenes::RegisterScenes();
  }
  void TearDown() override {
    ResetProcessStateForTests();
    ConfigManagerTest::TearDown();
  }
};

TEST_F(ConfigSceneTest, StartUpAppliesTheDownloadedPanel) {
  LoopbackServer server(Ok("panel only\nGameManager.Instance.SecondsBetweenInterstitials = 77\n"));
  engine::SceneManager::LoadScene(scenes::GameSceneName());
  GameManager* game = GameManager::Instance();
  ASSERT_NE(nullptr, game);
  // The address, cache file and reachability check are set between loading the scene and the first
  // step. Once frames run, start-up may begin its download with whatever values it finds.
  game->ConfigUrl = server.Url("/game.txt");
  game->ConfigCacheFile = "game.cache";
  ConfigManager::Instance()->ReachabilityCheck = [] { return true; };
  StepUntil([] { return GameManager::IsInitialized; });
  ASSERT_TRUE(GameManager::IsInitialized);
  // The chosen panel is stored in the save, and its patch has already changed the live GameManager
  // when start-up ends.
  EXPECT_EQ("only", game->Save()->ABTestPanel);
  EXPECT_EQ(77, game->SecondsBetweenInterstitials);
  // The bare name given to the game is resolved to a path in the configuration folder.
  EXPECT_EQ(CachePath("game.cache"), ConfigManager::MainCacheFile());
  EXPECT_TRUE(fs::is_regular_file(CachePath("game.cache")));
}

}  // namespace
