/*
 * Exercises the loading of level lists from a downloaded archive, against a loopback server that
 * serves a zip made by the test. LoadLevelContent takes the new list and an archive name, fetches
 * the archive from the folder of ConfigUrl, extracts it and then replaces the game's list with the
 * entries that have a file. When the archive is already in place the replacement happens within
 * the call; otherwise frames must run until loading ends. The archive name kept in the save ties
 * these paths together, since it decides whether a later load needs a request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "frame/JsonUtils.h"
#include "script/interpreter/Script.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using frametest::LevelManagerTest;

namespace {

// The name must exist among the built-in levels, as the result is dereferenced unchecked.
std::string LevelText(const char* name) { return *engine::Resources::LoadText(std::string("Levels/") + name); }

class LevelContentTest : public LevelManagerTest {
 protected:
  void SetUp() override {
    LevelManagerTest::SetUp();
    // A known starting list, so that a test can tell a replaced list from an untouched one.
    game->Levels = {LevelOccurence("Level_1_tuto"), LevelOccurence("Level_3")};
  }
  std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    return MakeZip(Dir() / "made.zip", entries);
  }
  // Entries stored uncompressed, so that a test can damage a known byte.
  std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    const fs::path where = Dir() / "stored.zip";
    int error = 0;
    zip_t* z = zip_open(where.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
      // The final 0 leaves ownership of the buffer with the caller, and libzip reads it as late as
      // zip_close, so the entries must stay alive until then.
      const zip_int64_t index = zip_file_add(z, name.c_str(), zip_source_buffer(z, content.data(), content.size(), 0), 0);
      zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // Closing is what writes the archive, so the file can be read back only after this.
    zip_close(z);
    return engine::Platform::ReadFile(where).value();
  }
  // Frames on the fixed step until the load has ended; bounded so a broken transfer fails.
  void RunUntilLoaded() {
    // The limit is wall-clock time, not game time: the transfer runs in real time while fixed-step
    // frames can pass much faster.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (game->LoadingContent() && std::chrono::steady_clock::now() < deadline) engine::Application::RunFrames(1);
    // A fatal failure leaves this helper but not the test that called it.
    ASSERT_FALSE(game->LoadingContent());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : game->Levels) names.push_back(entry.DataPath);
    return names;
  }
  fs::path Out() const { return game->DownloadableContentOutPath(); }
  fs::path Temp() const { return fs::path(game->DownloadableContentPath()) / "Temp"; }
  // The order differs from that in the archive, one entry has no file in it, and moves and
  // difficulty are set on different entries, so dropped, reordered or reset values would show.
  static std::vector<LevelOccurence> NewList() {
    return {LevelOccurence("Dl_B", 12), LevelOccurence("Dl_Missing"), LevelOccurence("Dl_A", 0, 2)};
  }
};

}  // namespace

TEST_F(LevelContentTest, AFirstLoadDownloadsExtractsAndReplacesTheList) {
  LoopbackServer server(LoopbackServer::Response("200 OK", Archive({{"Dl_A.json", LevelText("Level_4")}, {"Dl_B.json", LevelText("Level_5")}})));
  // The last part of this address is swapped for the archive name, which gives the request for
  // /live/levels_v1.zip checked below.
  game->ConfigUrl = server.Url("/live/config.txt");
  engine::LogCapture log;

  game->LoadLevelContent(NewList(), "levels_v1.zip");
  EXPECT_TRUE(game->LoadingContent());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1_tuto", "Level_3"}));  // nothing changes before the download
  RunUntilLoaded();

  EXPECT_TRUE(log.Contains("LoadLevelContent call"));
  EXPECT_TRUE(log.Contains("File successfully downloaded and saved to " + (Temp() / "levels_v1.zip").string()));
  EXPECT_EQ(server.RequestLines(), (std::vector<std::string>{"GET /live/levels_v1.zip HTTP/1.1"}));
  EXPECT_TRUE(fs::is_regular_file(Out() / "Dl_A.json"));
  // The temporary folder that held the zip is gone once loading ends.
  EXPECT_FALSE(fs::exists(Temp()));
  // The entry without a file is dropped; the others keep their order and values.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level Dl_Missing does not exist in DL content"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dl_B", "Dl_A"}));
  EXPECT_EQ(game->Levels[0].NbMoves, 12);
  EXPECT_EQ(game->Levels[1].Difficulty, Grid::LevelDifficulty::Hard);
  // The name is checked both in memory and in the file, since a later start has just the file to
  // go by.
  EXPECT_EQ(game->Save()->CachedLevelZip, "levels_v1.zip");
  EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->CachedLevelZip, "levels_v1.zip");

  // The downloaded file is what the level reads.
  LevelOccurence entry;
  // Level numbers start at 1, so 2 means Levels[1], which is Dl_A, whose file was filled with the
  // text of Level_4.
  EXPECT_EQ(game->LoadLevelJson(2, entry), LevelText("Level_4"));
}

TEST_F(LevelContentTest, AnArchiveAlreadyThereIsUsedAtOnceUnlessAFileIsMissing) {
  LoopbackServer server(LoopbackServer::Response("200 OK", Archive({{"Dl_A.json", LevelText("Level_4")}, {"Dl_B.json", LevelText("Level_5")}})));
  game->ConfigUrl = server.Url("/live/config.txt");
  game->LoadLevelContent(NewList(), "levels_v1.zip");
  RunUntilLoaded();
  ASSERT_EQ(server.RequestLines().size(), 1u);

  // Same name, every file present: replaced within the call, no request.
  game->Levels = {LevelOccurence("Level_3")};
  const std::vector<LevelOccurence> present{LevelOccurence("Dl_A"), LevelOccurence("Dl_B")};
  game->LoadLevelContent(present, "levels_v1.zip");
  EXPECT_FALSE(game->LoadingContent());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dl_A", "Dl_B"}));
  EXPECT_EQ(server.RequestLines().size(), 1u);

  // One file deleted: downloaded again.
  fs::remove(Out() / "Dl_B.json");
  game->LoadLevelContent(present, "levels_v1.zip");
  EXPECT_TRUE(game->LoadingContent());
  RunUntilLoaded();
  EXPECT_EQ(server.RequestLines().size(), 2u);
  EXPECT_TRUE(fs::is_regular_file(Out() / "Dl_B.json"));

  // A new name: downloaded again, and files from the older archive stay.
  game->LoadLevelContent(present, "levels_v2.zip");
  RunUntilLoaded();
  EXPECT_EQ(server.RequestLines().size(), 3u);
  EXPECT_EQ(game->Save()->CachedLevelZip, "levels_v2.zip");
}

TEST_F(LevelContentTest, AFailedLoadKeepsTheListAndClearsTheArchiveName) {
  struct Case {
    const char* what;
    std::string status;
    std::string body;
    const char* error;
  };
  // A first entry that reads and a second whose bytes were damaged: nothing may land.
  std::string damaged = StoredZip({{"Dl_A.json", LevelText("Level_4")}, {"Dl_B.json", "DAMAGED-LEVEL-TEXT"}});
  // The entry is stored uncompressed, so this changes its content while the recorded CRC-32 stays
  // the same, and reading the entry fails. The archive's structure stays intact and Dl_A.json
  // still reads, which makes a partial extraction possible to detect.
  damaged[damaged.find("DAMAGED")] = 'X';
  for (const Case& c : {Case{"an error status", "404 Not Found", "", ""},
                        Case{"a body that is no archive", "200 OK", "not a zip", "Could not extract levels.zip"},
                        Case{"an entry that cannot be read", "200 OK", damaged, "Could not extract levels.zip"}}) {
    SCOPED_TRACE(c.what);
    LoopbackServer server(LoopbackServer::Response(c.status, c.body));
    game->ConfigUrl = server.Url("/live/config.txt");
    // Starts with a name in the save, so the checks below prove it was cleared rather than never
    // set.
    game->Save()->CachedLevelZip = "older.zip";
    engine::LogCapture log;
    game->LoadLevelContent({LevelOccurence("Dl_A")}, "levels.zip");
    RunUntilLoaded();
    EXPECT_EQ(server.RequestLines().size(), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1_tuto", "Level_3"}));
    // With no name recorded, a later load cannot mistake the content folder for a complete
    // archive.
    EXPECT_FALSE(game->Save()->CachedLevelZip);
    EXPECT_FALSE(JsonUtils::LoadJson<::Save>("save.json")->CachedLevelZip);
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_FALSE(fs::exists(Out() / "Dl_A.json"));
  }
}

TEST_F(LevelContentTest, AnUnsafeEntryIsSkippedAndTheRestLoads) {
  // Once the extraction stopped at it, leaving the entries before it to shadow built-in levels.
  LoopbackServer server(LoopbackServer::Response(
      "200 OK", Archive({{"../../escaped.json", "{}"}, {"Dl_A.json", LevelText("Level_4")}, {"/abs.json", "{}"}})));
  game->ConfigUrl = server.Url("/live/config.txt");
  engine::LogCapture log;
  game->LoadLevelContent({LevelOccurence("Dl_A")}, "levels.zip");
  RunUntilLoaded();
  // One entry climbs out of the folder and one has an absolute path; each is skipped with its own
  // message, and the valid entry between them still loads.
  EXPECT_EQ(log.Count("Skipped the archive entry"), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dl_A"}));
  EXPECT_EQ(game->Save()->CachedLevelZip, "levels.zip");
  EXPECT_FALSE(fs::exists(Dir() / "escaped.json"));
  EXPECT_FALSE(fs::exists(Dir() / "DownloadedContent" / "escaped.json"));
}

TEST_F(LevelContentTest, NoServerAtAllFailsTheSameWay) {
  std::string url;
  {
    LoopbackServer closed(LoopbackServer::Response("200 OK", ""));
    url = closed.Url("/live/config.txt");
  }
  game->ConfigUrl = url;
  engine::LogCapture log;
  game->LoadLevelContent({LevelOccurence("Dl_A")}, "levels.zip");
  RunUntilLoaded();
  EXPECT_FALSE(game->Save()->CachedLevelZip);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1_tuto", "Level_3"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(LevelContentTest, AnArchiveNameThatIsNotAPlainFileNameIsRefused) {
  LoopbackServer server(LoopbackServer::Response("200 OK", Archive({{"Dl_A.json", LevelText("Level_4")}})));
  game->ConfigUrl = server.Url("/live/config.txt");
  // Covers folder separators, the parent folder, an empty name and a query suffix. The name is
  // used both in the address and as a file name, so it has to be a single plain part.
  for (const char* name : {"../levels.zip", "sub/levels.zip", "..", "", "levels.zip?x=1"}) {
    // A new capture for each name, so a message from an earlier round cannot satisfy the check.
    engine::LogCapture log;
    game->LoadLevelContent({LevelOccurence("Dl_A")}, name);
    EXPECT_FALSE(game->LoadingContent()) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused the content archive name")) << name;
  }
  // Refusal comes before any network traffic, not after a failed download.
  EXPECT_TRUE(server.RequestLines().empty());
  EXPECT_FALSE(fs::exists(Out() / "Dl_A.json"));

  // A configuration address without a folder has no place to download from.
  game->ConfigUrl = "config.txt";
  engine::LogCapture log;
  game->LoadLevelContent({LevelOccurence("Dl_A")}, "levels.zip");
  EXPECT_FALSE(game->LoadingContent());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no folder"));
}

TEST_F(LevelContentTest, AListWithNoValidLevelIsIgnored) {
  engine::LogCapture log;
  std::vector<LevelOccurence> none{LevelOccurence("Nope_1"), LevelOccurence("Nope_2")};
  game->ReplaceLevels(none);
  // ReplaceLevels removes the entries without a file from the caller's list itself; when nothing
  // remains, the game's own list is left as it was.
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No valid levels in downloaded content"));
  EXPECT_EQ(log.Count("does not exist in DL content"), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1_tuto", "Level_3"}));
}

TEST_F(LevelContentTest, AConfigurationScriptBuildsTheListWithEveryConstructor) {
  for (const char* name : {"S_1", "S_2", "S_3", "S_4"}) {
    fs::create_directories(Out());
    std::ofstream(Out() / (std::string(name) + ".json")) << LevelText("Level_3");
  }
  // The saved name matches the one in the script and all four files exist, so the load completes
  // inside the call. That is why no server is needed and the list can be checked without running a
  // frame.
  game->Save()->CachedLevelZip = "s.zip";
  // The four entries use a name alone, then with moves, then with a named difficulty, then with a
  // plain number, where 3 converts to ExtraHard.
  ZibScript::Script script(
      "using Grid.LevelDifficulty;"
      "var levels = new List<LevelOccurence>();"
      "levels.Add(new LevelOccurence(\"S_1\"));"
      "levels.Add(new LevelOccurence(\"S_2\", 14));"
      "levels.Add(new LevelOccurence(\"S_3\", 15, LevelDifficulty.Medium));"
      "levels.Add(new LevelOccurence(\"S_4\", 16, 3));"
      "GameManager.Instance.LoadLevelContent(levels, \"s.zip\");");
  script.Run();
  ASSERT_EQ(Names(), (std::vector<std::string>{"S_1", "S_2", "S_3", "S_4"}));
  EXPECT_EQ(game->Levels[1].NbMoves, 14);
  EXPECT_EQ(game->Levels[2].Difficulty, Grid::LevelDifficulty::Medium);
  EXPECT_EQ(game->Levels[3].Difficulty, Grid::LevelDifficulty::ExtraHard);
  EXPECT_FALSE(game->LoadingContent());
}
