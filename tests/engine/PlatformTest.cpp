/*
 * Checks file writing, preferences, resource lookup, URL opening, the clipboard and the
 * reachability cache against the real file system and threads. File tests run in a temporary
 * folder that also serves as the persistent data path, where preferences are stored. The service
 * tests swap in callbacks through process-wide setters and clear them again before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::Platform;

namespace {

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("tollamer-platform-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Must come before a test calls Prefs::Reload(), which reads prefs.json from this path.
    Platform::SetPersistentDataPath(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

TEST_F(TempFolder, AtomicWriteReplacesWholeFile) {
  fs::path file = dir / "sub" / "save.json";
  // The folder "sub" does not exist yet, so the write has to create it. The first text is the
  // longer one, so that a leftover tail would show after the second write.
  ASSERT_TRUE(Platform::WriteFileAtomic(file, "first version, longer"));
  ASSERT_TRUE(Platform::WriteFileAtomic(file, "second"));
  EXPECT_EQ("second", Platform::ReadFile(file).value());
  EXPECT_FALSE(fs::exists(dir / "sub" / "save.json.tmp"));
  EXPECT_FALSE(Platform::ReadFile(dir / "missing").has_value());
}

TEST_F(TempFolder, AtomicWriteFailureKeepsOldFile) {
  fs::path file = dir / "keep.json";
  ASSERT_TRUE(Platform::WriteFileAtomic(file, "old"));
  // A directory occupies the temporary file's name, so the write fails before the target is
  // touched.
  fs::create_directories(dir / "keep.json.tmp");  // the temporary cannot be opened
  EXPECT_FALSE(Platform::WriteFileAtomic(file, "new"));
  EXPECT_EQ("old", Platform::ReadFile(file).value());
}

TEST_F(TempFolder, OverDeepOrNonUtf8PrefsNeverBreakAStart) {
  // Written back at every start, a file nested this deep overflowed the stack each time.
  ASSERT_TRUE(Platform::WriteFileAtomic(dir / "prefs.json",
                                        "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
  engine::Prefs::Reload();
  // The file is well-formed JSON, but it is dropped as a whole for its depth, and the key is
  // absent.
  EXPECT_FALSE(engine::Prefs::HasKey("a"));
  // A lone E9 byte is not valid UTF-8; it comes back as EF BF BD, the encoding of U+FFFD.
  engine::Prefs::SetString("uid", "caf\xE9");
  engine::Prefs::Reload();
  EXPECT_EQ("caf\xEF\xBF\xBD", engine::Prefs::GetString("uid"));
}

TEST_F(TempFolder, PrefsPersistAcrossReloads) {
  // Drops whatever an earlier test left in memory. The later reloads make the checks read what was
  // stored on disk.
  engine::Prefs::Reload();
  EXPECT_FALSE(engine::Prefs::HasKey("GDPR"));
  engine::Prefs::SetInt("GDPR", 1);
  engine::Prefs::SetString("uid", "abc");
  engine::Prefs::Reload();
  EXPECT_EQ(1, engine::Prefs::GetInt("GDPR"));
  EXPECT_EQ("abc", engine::Prefs::GetString("uid"));
  EXPECT_EQ(7, engine::Prefs::GetInt("uid", 7));  // wrong kind gives the fallback
  engine::Prefs::DeleteKey("GDPR");
  engine::Prefs::Reload();
  EXPECT_FALSE(engine::Prefs::HasKey("GDPR"));
}

TEST_F(TempFolder, ResourcesByNameStayInsideTheRoot) {
  fs::path root = dir / "res";
  fs::create_directories(root / "Levels");
  Platform::WriteFileAtomic(root / "Levels" / "Level_1.json", "{}");
  Platform::WriteFileAtomic(dir / "secret.txt", "no");
  // The root is shared by the process, so the old one is kept and put back at the end.
  fs::path before = engine::Resources::Root();
  engine::Resources::SetRoot(root);
  EXPECT_EQ("{}", engine::Resources::LoadText("Levels/Level_1").value());
  EXPECT_EQ("{}", engine::Resources::LoadText("Levels/Level_1.json").value());
  // Neither climbing with ".." nor an absolute path may lead out of the root.
  EXPECT_FALSE(engine::Resources::LoadText("../secret").has_value());
  EXPECT_FALSE(engine::Resources::LoadText((dir / "secret").string()).has_value());
  EXPECT_FALSE(engine::Resources::LoadText("Levels/Missing").has_value());
  engine::Resources::SetRoot(before);
}

TEST(PlatformServices, OnlyWebAddressesOpen) {
  std::vector<std::string> opened;
  // Records addresses instead of launching anything. The lambda refers to a local vector, so it
  // must be removed before the test returns.
  Platform::SetURLOpener([&opened](const std::string& url) { opened.push_back(url); });
  EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Platform::OpenURL("; rm -rf /"));
  EXPECT_TRUE(Platform::OpenURL("https://tollamer.example/store"));
  Platform::SetURLOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://tollamer.example/store"});
}

TEST(PlatformServices, ReachabilityCanBeAnsweredForTests) {
  Platform::SetReachabilityOverride([] { return false; });
  EXPECT_FALSE(Platform::InternetReachable());
  Platform::SetReachabilityOverride([] { return true; });
  EXPECT_TRUE(Platform::InternetReachable());
  Platform::SetReachabilityOverride(nullptr);
}

TEST(PlatformServices, ClipboardFallsBackToProcessText) {
  Platform::SetClipboard("level list");
  EXPECT_EQ("level list", Platform::GetClipboard());
}

TEST(PlatformServices, ReachabilityIsAskedOnceAndRenewedOffTheCallersThread) {
  // Atomic because the probe runs on the caller's thread at first and on a worker later.
  std::atomic<int> asked{0};
  std::atomic<bool> up{false};
  std::atomic<std::thread::id> askedOn{};
  double now = 100.0;
  Platform::SetReachabilityProbe(
      [&] {
        ++asked;
        askedOn = std::this_thread::get_id();
        return up.load();
      },
      [&] { return now; });
  // The first call asks the probe at once on this thread. The clock stands still, so the other 999
  // calls get the stored answer.
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(Platform::InternetReachable());
  EXPECT_EQ(asked, 1);  // the first answer is real, the rest are kept
  EXPECT_EQ(askedOn.load(), std::this_thread::get_id());

  up = true;
  // Still 0.1 s short of the refresh age, so the stored false is returned although the probe would
  // now say true. The next 0.2 s go past that age.
  now += Platform::REACHABILITY_REFRESH_SECONDS - 0.1;
  EXPECT_FALSE(Platform::InternetReachable());
  EXPECT_EQ(asked, 1);
  now += 0.2;
  // Old now: the caller keeps the kept answer while a worker asks again, once.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Platform::InternetReachable() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_TRUE(Platform::InternetReachable());
  // The loop may have called many times while the worker was busy, but only one new question was
  // asked.
  EXPECT_EQ(asked, 2);
  EXPECT_NE(askedOn.load(), std::this_thread::get_id());
  // Both callbacks capture locals by reference and must not stay installed after the test.
  Platform::SetReachabilityProbe(nullptr);
}
