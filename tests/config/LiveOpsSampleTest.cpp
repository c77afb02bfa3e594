// The shipped live-operations sample, served as scripts/serve-liveops serves it, run through
// the real game scene: settings, download, panel, patches, cache and level archive.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelView.h"
#include "config/ConfigManager.h"
#include "engine/Application.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Zip.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "scenes/LiveOpsSettings.h"
#include "scenes/Scenes.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ProcessState.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;

namespace {

// Goes up two levels from the fixtures folder, so root/tests/fixtures leads to root/liveops. A
// trailing slash in the macro would use up one of the two steps.
fs::path SampleFolder() { return fs::path(TOLLAMER_FIXTURES).parent_path().parent_path() / "liveops"; }

// Throws on a missing file, so that two unreadable files can never compare as equal.
std::string Read(const fs::path& path) {
  std::optional<std::string> text = engine::Platform::ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return *text;
}

// The shipped cipher, as the game reads it.
struct Cipher {
  engine::Crypto::Key key{};
  engine::Crypto::Iv iv{};
  // The text forms are kept beside the binary ones to search the log for them and to compare them
  // with loaded settings.
  std::string keyText, ivText;
  Cipher() {
    const nlohmann::json settings = nlohmann::json::parse(Read(engine::Resources::Root() / "liveops.json"));
    keyText = settings.at("ConfigKey").get<std::string>();
    ivText = settings.at("ConfigSalt").get<std::string>();
    // Copies as many bytes as the text has, so the setting must not be longer than the array it
    // fills.
    std::copy(keyText.begin(), keyText.end(), key.begin());
    std::copy(ivText.begin(), ivText.end(), iv.begin());
  }
};

// Serves the files of one folder by name, as Python's file server does.
std::optional<std::string> ServeFolder(const fs::path& folder, const std::string& request) {
  // For "GET /config.txt?cb=1 HTTP/1.1" the target starts at 4 and runs to the next blank; cutting
  // at the question mark and dropping the slash leaves "config.txt".
  const size_t start = request.find(' ') + 1;
  std::string target = request.substr(start, request.find(' ', start) - start);
  target = target.substr(0, target.find('?'));
  const std::string name = target.substr(1);
  std::optional<std::string> body;
  // Only plain names directly in the folder are looked up. An empty name, one with a further slash
  // and ".." get the same 404 as a missing file.
  if (!name.empty() && name.find('/') == std::string::npos && name != "..") {
    body = engine::Platform::ReadFile(folder / name);
  }
  return body ? LoopbackServer::Response("200 OK", *body) : LoopbackServer::Response("404 Not Found", "");
}

// What a player meets after start-up, as one comparable text.
std::string WhatThePlayerGets(GameManager& game) {
  std::ostringstream out;
  out << "panel " << game.Save()->ABTestPanel << ", coins " << game.Save()->Coins << ", retry "
      << game.FirstRetryPrice << " coins for " << game.FirstRetryMoves << " moves, then " << game.SecondRetryPrice
      << " coins, levels";
  // Each level is written as path/moves/difficulty, for example Spring_1/18/0, with the difficulty
  // as its number so that it compares as text.
  for (const LevelOccurence& level : game.Levels)
    out << " " << level.DataPath << "/" << level.NbMoves << "/" << static_cast<int>(level.Difficulty);
  return out.str();
}

// Written from the sample's text, so that an edit of one without the other shows.
std::string Expected(const std::string& panel) {
  // Only the first level depends on the panel: 25 moves for richStart, 18 otherwise.
  const std::string levels = "levels Spring_1/" + std::string(panel == "richStart" ? "25" : "18") +
                             "/0 Spring_2/0/0 Spring_3/0/1 Spring_4/0/2";
  if (panel == "cheapRetry") {
    return "panel cheapRetry, coins 200, retry 40 coins for 7 moves, then 150 coins, " + levels;
  }
  // Any name but cheapRetry ends here, so callers make sure beforehand that the panel is one of
  // the two.
  return "panel richStart, coins 500, retry 100 coins for 5 moves, then 150 coins, " + levels;
}

// Gives each test its own data folder and runs the real scene in this process. A start is
// WriteSettings(), then StartGame(); Quit() stands between two starts in one test, and what the
// second start finds is whatever the folder still holds.
class LiveOpsSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("liveops");
    // The reset comes before the scene registration and the reachability override, here and in
    // Quit(), so that it cannot undo either of them.
    ResetProcessStateForTests();
    scenes::RegisterScenes();
    // Offline as far as the platform knows: a server on this machine is asked all the same.
    engine::Platform::SetReachabilityOverride([] { return false; });
  }
  void TearDown() override {
    ResetProcessStateForTests();
    engine::Platform::SetReachabilityOverride(nullptr);
    std::error_code ec;
    // The error code overload keeps a folder that cannot be deleted from throwing out of the
    // teardown.
    fs::remove_all(_dir, ec);
  }

  // The player's own settings file in the data folder.
  void WriteSettings(const nlohmann::json& settings) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on to start the
    // game.
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(_dir / scenes::LIVE_OPS_SETTINGS_FILE, settings.dump()));
  }

  // Loads the game scene and runs it on the fixed step until the menu is up. Game time stands
  // still, so that the download's 8 s limit cannot end a loopback answer early.
  GameManager* StartGame() {
    engine::Application::UseFixedStep(1.f / 60.f);
    engine::SceneManager::LoadScene(scenes::GameSceneName());
    engine::Time::SetTimeScale(0.f);
    // The limit is in real time because game time is stopped; measured in game time, a start that
    // hangs would loop for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto started = [] {
      UI::UIController* ui = UI::UIController::Instance();
      // Both halves are needed: the game manager can be ready while the menu is still missing or
      // not set up.
      return GameManager::IsInitialized && ui && ui->IsInitialized();
    };
    while (!started() && std::chrono::steady_clock::now() < deadline) engine::Application::Step();
    // Restored after a timeout as well. The EXPECT below then records the failure but still
    // returns, so callers check the pointer themselves.
    engine::Time::SetTimeScale(1.f);
    EXPECT_TRUE(started());
    return GameManager::Instance();
  }

  // Quits the game as a player does; the data folder stays.
  void Quit() {
    ResetProcessStateForTests();
    scenes::RegisterScenes();
    engine::Platform::SetReachabilityOverride([] { return false; });
  }

  // The shipped settings name main.cfg as the cache file. A test that sets ConfigCacheFile to
  // another name would have to look elsewhere.
  fs::path CacheFile() const { return _dir / "config" / "main.cfg"; }

  fs::path _dir;
};

}  // namespace

// The committed ".bin" and archive are what scripts/make-liveops makes of the sources.
TEST_F(LiveOpsSampleTest, TheServedFilesAreMadeFromTheSources) {
  const Cipher cipher;
  const std::string text = Read(SampleFolder() / "config.txt");
  // Can be compared byte by byte because the same text, key and initialization vector give the
  // same cipher text.
  EXPECT_EQ(engine::Crypto::AesEncrypt(text, cipher.key, cipher.iv), Read(SampleFolder() / "config.bin"))
      << "run scripts/make-liveops";

  const fs::path out = _dir / "unpacked";
  const engine::ZipResult unpacked = engine::Zip::ExtractFile(SampleFolder() / "spring_v1.zip", out);
  ASSERT_TRUE(unpacked.ok) << unpacked.error;
  // The loop finds a source level that is absent from the archive or differs from it; the count
  // finds a file in the archive that has no source.
  int levels = 0;
  for (const auto& source : fs::directory_iterator(SampleFolder() / "levels")) {
    ++levels;
    EXPECT_EQ(Read(source.path()), Read(out / source.path().filename())) << source.path().filename();
  }
  EXPECT_EQ(levels, unpacked.files) << "run scripts/make-liveops";
}

TEST_F(LiveOpsSampleTest, TheSampleRunsFromTheServerThenFromTheCacheInBothForms) {
  const Cipher cipher;
  const std::string text = Read(SampleFolder() / "config.txt");
  engine::LogCapture log;
  // Either panel may come up on the first start, so the result is remembered and the later starts
  // are measured against it.
  std::string drawn;

  // First start, plain text: the panel is drawn, applied, and the configuration cached.
  {
    // The server lives only as long as this block, which is what makes it unreachable for the
    // second start.
    LoopbackServer server([](const std::string& r) { return ServeFolder(SampleFolder(), r); });
    // Written after the server is up, since the address comes from it.
    WriteSettings({{"ConfigUrl", server.Url("/config.txt")}});
    GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    drawn = game->Save()->ABTestPanel;
    ASSERT_TRUE(drawn == "cheapRetry" || drawn == "richStart") << drawn;
    EXPECT_EQ(WhatThePlayerGets(*game), Expected(drawn));
    EXPECT_TRUE(log.Contains("Spring event: panel " + drawn));

    const std::vector<std::string> lines = server.RequestLines();
    // Exactly two requests: the configuration, with a cb query, then the archive it names, without
    // one. The ASSERT also guards the two index accesses below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("GET /config.txt?cb=", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "GET /spring_v1.zip HTTP/1.1");
    // The downloaded level is the one played.
    LevelOccurence first;
    EXPECT_EQ(game->LoadLevelJson(1, first), Read(SampleFolder() / "levels" / "Spring_1.json"));
    EXPECT_EQ(game->Save()->CachedLevelZip, "spring_v1.zip");
    // Every downloaded level builds a board to play.
    Grid::LevelView* board = game->LevelView.Get();
    for (size_t i = 0; i < game->Levels.size(); ++i) {
      SCOPED_TRACE(game->Levels[i].DataPath);
      // A capture for each level keeps entries from the start-up and from other levels out of the
      // checks below.
      engine::LogCapture levelLog;
      // Level numbers start at 1 while the list starts at 0.
      game->SetLevelIndex(static_cast<int>(i) + 1);
      ASSERT_NE(board->Level(), nullptr);
      EXPECT_EQ(game->CurrentLevelFile(), game->Levels[i].DataPath);
      EXPECT_FALSE(levelLog.Contains(engine::LogLevel::Error, ""));
      EXPECT_FALSE(levelLog.Contains(engine::LogLevel::Warning, ""));
      EXPECT_FALSE(board->Entrances().empty());
      EXPECT_TRUE(board->LevelHasColorItem());
    }
    game->SetLevelIndex(1);

    const std::string cached = Read(CacheFile());
    // The download was plain text, but the cache must not be: the word may not show in the raw
    // bytes, and decrypting them gives back the download exactly.
    EXPECT_EQ(cached.find("springLevels"), std::string::npos);
    EXPECT_EQ(engine::Crypto::AesDecrypt(cached, cipher.key, cipher.iv), text);
  }

  // Second start with the server gone: the same configuration, from the cache, at once.
  Quit();
  // Entries of the first start would otherwise count in the checks below, among them the one that
  // nothing was downloaded.
  log.Clear();
  {
    GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    // The settings file still holds the address of the stopped server, so the download is tried
    // and fails before the cache is used.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading config : "));
    EXPECT_TRUE(log.Contains("Loading config from cyphered cache"));
    EXPECT_EQ(WhatThePlayerGets(*game), Expected(drawn));
    EXPECT_FALSE(log.Contains("File successfully downloaded"));
  }

  // A new player on the encrypted form, kept in the same panel: the same game. The other panel
  // from the plain form.
  const std::string other = drawn == "cheapRetry" ? "richStart" : "cheapRetry";
  using Run = std::pair<std::string, std::string>;
  // If cheapRetry was drawn, the runs are config.bin with cheapRetry and config.txt with
  // richStart. Whatever the draw, both panels get checked, and the encrypted form is held against
  // the plain one for the same panel.
  for (const auto& [address, panel] : {Run{"/config.bin", drawn}, Run{"/config.txt", other}}) {
    SCOPED_TRACE(address + " " + panel);
    Quit();
    std::error_code ec;
    // Removes the save, cache and levels of the earlier run, after Quit() has ended the game that
    // used them.
    fs::remove_all(_dir, ec);
    fs::create_directories(_dir);
    // A save that already names a panel keeps it, which makes the outcome of this run certain.
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(_dir / "save.json", nlohmann::json{{"ABTestPanel", panel}}.dump()));
    LoopbackServer server([](const std::string& r) { return ServeFolder(SampleFolder(), r); });
    WriteSettings({{"ConfigUrl", server.Url(address)}});
    GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(WhatThePlayerGets(*game), Expected(panel));
    // Both forms leave a cache that decrypts to the same plain text.
    EXPECT_EQ(engine::Crypto::AesDecrypt(Read(CacheFile()), cipher.key, cipher.iv), text);
  }

  // The secrets never reach the log.
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find(cipher.keyText), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(cipher.ivText), std::string::npos) << entry.text;
  }
}

// A key that does not match the cache or the ".bin" body costs the configuration, not the start.
TEST_F(LiveOpsSampleTest, AWrongKeyIgnoresTheConfigurationAndStartsTheBuiltInGame) {
  const Cipher cipher;
  // Stands outside the loop because the case table below needs its address.
  LoopbackServer server([](const std::string& r) { return ServeFolder(SampleFolder(), r); });
  struct Case {
    std::string what;
    std::string address;
    std::string logged;
  };
  // With an empty address only the cache is read. With the download, both sources are encrypted
  // with the shipped key, so neither can be read with the other key.
  for (const Case& c : {Case{"cache only", "", "Configuration data does not decrypt"},
                        Case{"encrypted download", server.Url("/config.bin"),
                             "Failed parsing web config : Configuration data does not decrypt"}}) {
    SCOPED_TRACE(c.what);
    Quit();
    fs::create_directories(CacheFile().parent_path());
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(
        CacheFile(), engine::Crypto::AesEncrypt(Read(SampleFolder() / "config.txt"), cipher.key, cipher.iv)));
    const std::string before = Read(CacheFile());
    // Only the key is replaced; the salt stays the shipped one, under which the cache was written.
    WriteSettings({{"ConfigUrl", c.address}, {"ConfigKey", "0000000000000000"}});
    engine::LogCapture log;
    GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Configuration data does not decrypt"));
    EXPECT_EQ(game->Save()->ABTestPanel, ::Save::DEFAULT_PANEL);
    // 100 is also the price in the richStart panel, so it is the panel name and the first level
    // that show the built-in game.
    EXPECT_EQ(game->FirstRetryPrice, 100);
    ASSERT_FALSE(game->Levels.empty());
    EXPECT_EQ(game->Levels.front().DataPath, "Level_1_tuto");
    // A cache that cannot be read is left as it was, neither deleted nor overwritten, so the
    // matching key can still open it.
    EXPECT_EQ(Read(CacheFile()), before);
  }
}

TEST_F(LiveOpsSampleTest, SettingsComeFromTheResourceThenTheDataFolderThenTheEnvironment) {
  const Cipher cipher;
  struct Case {
    std::string what;
    std::optional<std::string> file;
    // No value means the variable is not set, and an empty text means it is set to nothing. The
    // two differ: the first leaves the address from the file, the second clears it.
    std::optional<std::string> urlVariable;
    std::string url, cacheFile, key;
    std::string warning;
  };
  const std::string shippedKey = cipher.keyText;
  // A later source replaces only what it sets. In "a number" the key is refused but the cache file
  // name beside it is taken, whereas the unclosed brace in "not JSON" discards the whole file.
  const std::vector<Case> cases{
      {"shipped", std::nullopt, std::nullopt, "", "main.cfg", shippedKey, ""},
      {"player's file", R"({"ConfigUrl": "http://h/c.txt", "ConfigKey": "abcdefghijklmnop"})", std::nullopt,
       "http://h/c.txt", "main.cfg", "abcdefghijklmnop", ""},
      {"environment", R"({"ConfigUrl": "http://h/c.txt"})", "http://e/c.bin", "http://e/c.bin", "main.cfg", shippedKey,
       ""},
      {"empty variable turns the download off", R"({"ConfigUrl": "http://h/c.txt"})", "", "", "main.cfg", shippedKey,
       ""},
      {"not JSON", "{\"ConfigKey\": \"abcdefghijklmnop\"", std::nullopt, "", "main.cfg", shippedKey,
       "is not a JSON object; it is ignored"},
      {"a number", R"({"ConfigKey": 1234567890123456, "ConfigCacheFile": "other.cfg"})", std::nullopt, "", "other.cfg",
       shippedKey, "\"ConfigKey\" must be a text; it is ignored"},
      {"a misspelt name", R"({"ConfigURL": "http://h/c.txt"})", std::nullopt, "", "main.cfg", shippedKey,
       "unknown setting \"ConfigURL\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left; removing a file that does not exist is no error.
    fs::remove(_dir / scenes::LIVE_OPS_SETTINGS_FILE);
    if (c.file) {
      ASSERT_TRUE(engine::Platform::WriteFileAtomic(_dir / scenes::LIVE_OPS_SETTINGS_FILE, *c.file));
    }
    if (c.urlVariable) setenv("TOLLAMER_CONFIG_URL", c.urlVariable->c_str(), 1);
    engine::LogCapture log;
    const scenes::LiveOpsSettings settings = scenes::LoadLiveOpsSettings();
    // Unset right after loading, before any check, so that the variable does not reach the next
    // case.
    unsetenv("TOLLAMER_CONFIG_URL");
    EXPECT_EQ(settings.ConfigUrl, c.url);
    EXPECT_EQ(settings.ConfigCacheFile, c.cacheFile);
    EXPECT_EQ(settings.ConfigKey, c.key);
    EXPECT_EQ(settings.ConfigSalt, cipher.ivText);
    if (!c.warning.empty()) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
    // Matters most for the broken file, where a message quoting the unreadable text would give
    // away the key in it.
    for (const engine::LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.text.find("abcdefghijklmnop"), std::string::npos) << entry.text;
  }
}
