/*
 * Pins down how a Save is turned into JSON and back, how files in the data folder are read and
 * written, and how the power-up stock in a Save is changed. The JSON tests compare against fixture
 * texts or write a file by hand and load it through JsonUtils. A load gives either a complete Save
 * or none, so the tests for bad input look for an empty result and a log line. The stock tests
 * work on a Save in memory, with the clock set where time matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameTestSupport.h"
#include "engine/Log.h"
#include "frame/JsonUtils.h"
#include "frame/Save.h"

using TileItem = Grid::Level::Cell::TileItem;

namespace {

// A missing fixture fails the test but still returns an empty text, so the caller goes on. Line
// ends at the close of the file are cut, because an editor may add one and the written JSON has
// none.
std::string ReadFixture(const std::string& name) {
  auto text = engine::Platform::ReadFile(std::string(TOLLAMER_FIXTURES) + "/save/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  std::string s = text.value_or("");
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void WriteData(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
  // Binary mode keeps the bytes as given on any platform. The temporary stream is closed at the
  // end of this statement, so the file is complete when the function returns.
  std::ofstream(dir / name, std::ios::binary) << text;
}

// A save with every kind of value set: local, UTC and unspecified times, nulls, lists, fractions.
Save KnownSave() {
  Save s;
  s.FirstLaunch = true;
  s.InstallTime = DateTime(2026, 12, 20, 9, 30, 0, DateTimeKind::Local);
  // The added ticks put the time between two whole seconds, so a format that drops fractions would
  // fail the comparison of ticks in the round trip.
  s.LastSaveTime = DateTime(2026, 12, 26, 10, 21, 48, DateTimeKind::Local).Add(TimeSpan(1234567));
  s.LastReviewTime = DateTime(2026, 7, 1, 8, 0, 0, DateTimeKind::Utc).Add(TimeSpan(5000000));
  s.TotalPlayTime = 1234.5f;
  // 0.1 has no exact float value, which tests that the written digits read back to the very same
  // float.
  s.SessionPlayTime = 0.1f;
  s.SessionIndex = 7;
  s.LocalInstallTime = DateTime(2026, 7, 1, 10, 0, 0, DateTimeKind::Local);
  s.LastSessionEvent = DateTime(2026, 12, 26, 10, 0, 0, DateTimeKind::Local);
  s.ABTestPanel = "B";
  s.joinedABTestPanel = "B";
  s.LevelIndex = 12;
  s.HintsActive = false;
  // The quotes inside the name have to be escaped in the JSON and restored on loading.
  s.CachedLevelZip = "levels_\"v2\".zip";
  s.Attempts = 3;
  s.Boosts = std::vector<int>{1, 0, 2, 3};
  s.Coins = 250;
  // A negative count is a valid value: removing more than there is goes below zero.
  s.PowerUpsInventory = std::vector<int>{2, -1, 0};
  s.PowerUpsInventoryTime =
      std::vector<DateTime>{DateTime(), DateTime(2026, 12, 26, 12, 40, 0, DateTimeKind::Utc), DateTime()};
  s.CurrentQuestStartTime = DateTime(2026, 12, 21, 0, 0, 0, DateTimeKind::Local);
  s.AdsUserID = "0123456789azertyuiopmlkjhgfdsqwx";
  s.RewardedAdSeen = 4;
  s.CurrentQuestIndex = 2;
  s.CurrentQuestObjectiveCount = 17;
  return s;
}

// The base supplies Dir(), the folder against which JsonUtils resolves a plain name such as
// "save.json".
class SaveTest : public frametest::DataFolderTest {};

}  // namespace

TEST_F(SaveTest, KnownSaveIsWrittenByteForByte) {
  // Order of keys, spacing, and the form of numbers and dates are all part of the comparison, so a
  // renamed or moved field shows up here.
  EXPECT_EQ(JsonUtils::ToJson(KnownSave()), ReadFixture("known.json"));
}

TEST_F(SaveTest, FreshSaveWritesNullsAndMinimumDates) {
  Save s;
  // The one field set by hand. The others keep their constructor values, so changing such a
  // default also changes what the fixture must hold.
  s.LocalInstallTime = DateTime(2026, 12, 26, 11, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(JsonUtils::ToJson(s), ReadFixture("fresh.json"));
}

TEST_F(SaveTest, RoundTripKeepsValuesAndKinds) {
  Save original = KnownSave();
  ASSERT_TRUE(JsonUtils::SaveJson(original, "save.json"));
  auto loaded = JsonUtils::LoadJson<Save>("save.json");
  ASSERT_TRUE(loaded);
  // Comparing the two texts covers the fields that the lines below don't name.
  EXPECT_EQ(JsonUtils::ToJson(*loaded), JsonUtils::ToJson(original));
  EXPECT_EQ(loaded->LastSaveTime.Ticks(), original.LastSaveTime.Ticks());
  EXPECT_EQ(loaded->LastSaveTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(loaded->LastReviewTime.Kind(), DateTimeKind::Utc);
  // KnownSave leaves this time unset, so it stands for the kind without a zone.
  EXPECT_EQ(loaded->LastPushAskTime.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ((*loaded->PowerUpsInventoryTime)[1].Kind(), DateTimeKind::Utc);
  EXPECT_EQ(loaded->TotalPlayTime, 1234.5f);
  EXPECT_EQ(loaded->SessionPlayTime, 0.1f);
  EXPECT_EQ(*loaded->CachedLevelZip, "levels_\"v2\".zip");
  EXPECT_FALSE(loaded->LastReviewedVersion.has_value());
}

TEST_F(SaveTest, AbsentKeysKeepConstructorValuesAndUnknownKeysAreIgnored) {
  WriteData(Dir(), "save.json", R"({"FirstLaunch":true,"Coins":40,"SomethingNew":{"a":[1,2]},"Legacy":null})");
  auto loaded = JsonUtils::LoadJson<Save>("save.json");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->FirstLaunch);
  EXPECT_EQ(loaded->Coins, 40);
  EXPECT_EQ(loaded->RewardedAdSeen, 0);
  // Defaults other than zero, here and below, tell a kept constructor value from a field that was
  // merely cleared.
  EXPECT_EQ(loaded->LevelIndex, 1);
  EXPECT_EQ(loaded->Attempts, 1);
  EXPECT_TRUE(loaded->HapticsActive && loaded->HintsActive && loaded->MagnetismActive && loaded->SFXActive &&
              loaded->MusicActive && loaded->ShowAds);
  EXPECT_EQ(loaded->ABTestPanel, "NotSet");
  EXPECT_EQ(loaded->joinedABTestPanel, "NotSet");
  EXPECT_FALSE(loaded->Boosts.has_value());
  EXPECT_TRUE(loaded->InstallTime.IsMinValue());
}

TEST_F(SaveTest, UnreadableFilesGiveNoneWithAWarning) {
  const std::string full = JsonUtils::ToJson(KnownSave());
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"cut short while written", full.substr(0, full.size() / 2)},
      {"empty file", ""},
      {"text for an int", R"({"LevelIndex":"twelve"})"},
      {"fraction for an int", R"({"Coins":2.5})"},
      {"number for a list", R"({"Boosts":3})"},
      {"bad date", R"({"InstallTime":"yesterday"})"},
      {"null for a date", R"({"InstallTime":null})"},
      {"not an object", "[1,2,3]"},
  };
  for (const auto& c : cases) {
    WriteData(Dir(), "save.json", c.text);
    // Created anew for each case. A capture shared by the loop would let the first warning satisfy
    // all later cases.
    engine::LogCapture log;
    EXPECT_FALSE(JsonUtils::LoadJson<Save>("save.json").has_value()) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed parsing json : ")) << c.what;
  }
}

TEST_F(SaveTest, LenientConversionsTheFileFormatAllows) {
  // A number in quotes is taken for an int, and 7.0 passes as it is whole, while 2.5 is refused in
  // the test above. The number 12 becomes the text "12". Null leaves a plain string at its
  // constructor value, whereas null for a date makes the load fail.
  WriteData(Dir(), "save.json", R"({"LevelIndex":"5","Coins":7.0,"TotalPlayTime":3,"AdsUserID":null,"ABTestPanel":12,"joinedABTestPanel":null})");
  auto loaded = JsonUtils::LoadJson<Save>("save.json");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->LevelIndex, 5);
  EXPECT_EQ(loaded->Coins, 7);
  EXPECT_EQ(loaded->TotalPlayTime, 3.f);
  EXPECT_EQ(loaded->ABTestPanel, "12");
  EXPECT_EQ(loaded->joinedABTestPanel, "NotSet");
}

TEST_F(SaveTest, MissingFileAndJsonNullGiveNone) {
  engine::LogCapture log;
  EXPECT_FALSE(JsonUtils::LoadJson<Save>("save.json").has_value());
  EXPECT_TRUE(log.Contains("JSON> Loading save.json"));
  EXPECT_TRUE(log.Contains("JSON> File not found save.json"));
  // Two ways to have no value: a text that parses to JSON null, and no text at all.
  EXPECT_FALSE(JsonUtils::FromJson<Save>(std::string("null")).has_value());
  EXPECT_FALSE(JsonUtils::FromJson<Save>(std::nullopt).has_value());
}

TEST_F(SaveTest, PathsOutsideTheDataFolderAreRefused) {
  engine::LogCapture log;
  EXPECT_FALSE(JsonUtils::SaveJson(Save(), "../escape.json"));
  EXPECT_FALSE(JsonUtils::SaveJson(Save(), "/tmp/escape.json"));
  // The place where "../escape.json" would have ended up.
  EXPECT_FALSE(std::filesystem::exists(Dir().parent_path() / "escape.json"));
  EXPECT_FALSE(JsonUtils::LoadJson<Save>("../escape.json").has_value());
}

TEST_F(SaveTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  // Longer than the JSON that replaces it, so writing over it without truncating would leave x's
  // behind and the last character would not be a closing brace.
  WriteData(Dir(), "save.json", std::string(5000, 'x'));
  ASSERT_TRUE(JsonUtils::SaveJson(Save(), "save.json"));
  auto text = engine::Platform::ReadFile(Dir() / "save.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->front(), '{');
  EXPECT_EQ(text->back(), '}');
  int files = 0;
  // Counts regular files. More than one would mean that a temporary file stayed behind.
  for (auto& entry : std::filesystem::directory_iterator(Dir())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(SaveTest, StockOperationsByKind) {
  Save s;
  // Both lists are optional and start without a value, so the test fills in the three slots: bomb,
  // horizontal firework, disco ball.
  s.PowerUpsInventory = std::vector<int>{0, 0, 0};
  s.PowerUpsInventoryTime = std::vector<DateTime>(3);
  s.AddPowerUp(TileItem::BombPU, 3);
  s.RemovePowerUp(TileItem::BombPU, 5);
  // 0 + 3 - 5 gives -2: the count is not held at zero.
  EXPECT_EQ((*s.PowerUpsInventory)[0], -2);
  s.AddPowerUp(TileItem::FireworkHPU, 4);
  s.AddPowerUp(TileItem::DiscoBallPU, 1);
  EXPECT_EQ(*s.PowerUpsInventory, (std::vector<int>{-2, 4, 1}));
  // The vertical firework and every other kind have no slot.
  s.AddPowerUp(TileItem::FireworkVPU, 9);
  s.AddPowerUp(TileItem::Purple, 9);
  EXPECT_EQ(*s.PowerUpsInventory, (std::vector<int>{-2, 4, 1}));
  EXPECT_EQ(s.GetPowerUpCountInInventory(TileItem::FireworkVPU), 0);
  EXPECT_EQ(s.GetPowerUpCountInInventory(TileItem::FireworkHPU), 4);
  // Starts one tick above the minimum, so the check below proves that the call resets it for a
  // kind without a slot.
  DateTime end(1, DateTimeKind::Utc);
  EXPECT_FALSE(s.IsPowerUpInfinite(TileItem::FireworkVPU, end));
  EXPECT_TRUE(end.IsMinValue());
}

TEST_F(SaveTest, TimedUseExtendsFromItsEndOrFromNow) {
  // Fixes the current time at 12:00 UTC, from which the expected times below are worked out.
  SetUtcNow(DateTime(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc));
  Save s;
  s.PowerUpsInventory = std::vector<int>{0, 0, 0};
  s.PowerUpsInventoryTime = std::vector<DateTime>(3);

  (*s.PowerUpsInventoryTime)[1] = DateTime(2026, 12, 26, 12, 10, 0, DateTimeKind::Utc);
  // A float argument adds minutes of unlimited use, where an int adds pieces. The slot runs until
  // 12:10, still ahead, so 30 minutes are added to that end and give 12:40.
  s.AddPowerUp(TileItem::FireworkHPU, 30.f);
  EXPECT_EQ((*s.PowerUpsInventoryTime)[1], DateTime(2026, 12, 26, 12, 40, 0, DateTimeKind::Utc));

  (*s.PowerUpsInventoryTime)[1] = DateTime(2026, 12, 26, 11, 0, 0, DateTimeKind::Utc);
  // An end at 11:00 has passed, so the 30 minutes count from 12:00 and give 12:30. Counting from
  // the old end would give 11:30, already over.
  s.AddPowerUp(TileItem::FireworkHPU, 30.f);
  EXPECT_EQ((*s.PowerUpsInventoryTime)[1], DateTime(2026, 12, 26, 12, 30, 0, DateTimeKind::Utc));

  DateTime end;
  EXPECT_TRUE(s.IsPowerUpInfinite(TileItem::FireworkHPU, end));
  EXPECT_EQ(end, DateTime(2026, 12, 26, 12, 30, 0, DateTimeKind::Utc));
  // From 12:00 to 12:30 is 1800 seconds. The bomb's slot was never set, and its remaining time is
  // 0 rather than negative.
  EXPECT_EQ(s.GetPowerSecondsInInventory(TileItem::FireworkHPU), 1800);
  EXPECT_FALSE(s.IsPowerUpInfinite(TileItem::BombPU, end));
  EXPECT_EQ(s.GetPowerSecondsInInventory(TileItem::BombPU), 0);
  // A never-set slot starts from now.
  s.AddPowerUp(TileItem::DiscoBallPU, 1.5f);
  // Fractions of a minute count: 1.5 minutes from 12:00 end at 12:01:30.
  EXPECT_EQ((*s.PowerUpsInventoryTime)[2], DateTime(2026, 12, 26, 12, 1, 30, DateTimeKind::Utc));
}
