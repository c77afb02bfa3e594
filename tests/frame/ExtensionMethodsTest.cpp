#include <gtest/gtest.h>
#include <algorithm>

#include <fstream>

#include "FrameTestSupport.h"
#include "board/DeterministicRandom.h"
#include "frame/ExtensionMethods.h"

using TileItem = Grid::Level::Cell::TileItem;
using EM = ExtensionMethods;

TEST(ExtensionMethodsTest, KindTestsAtTheirEdges) {
  struct Case {
    TileItem item;
    bool nonRandomColor, color, powerUp;
  };
  const Case cases[] = {
      {TileItem::Empty, false, false, false},       {TileItem::RandomColor, false, true, false},
      {TileItem::Purple, true, true, false},        {TileItem::Blue, true, true, false},
      {TileItem::BombPU, false, false, true},       {TileItem::DiscoBallPU, false, false, true},
      {TileItem::UnbreakableBlocker, false, false, false}, {TileItem::Coin, false, false, false},
      {TileItem::Bush2, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EM::IsNonRandomColor(c.item), c.nonRandomColor) << static_cast<int>(c.item);
    EXPECT_EQ(EM::IsColor(c.item), c.color) << static_cast<int>(c.item);
    EXPECT_EQ(EM::IsPowerUp(c.item), c.powerUp) << static_cast<int>(c.item);
  }
}

// Counts the draws a seeded generator is asked for.
struct CountingRandom {
  Grid::DeterministicRandom inner{1234};
  int draws = 0;
  int Next(int min, int max) {
    ++draws;
    return inner.Next(min, max);
  }
};

TEST(ExtensionMethodsTest, SeededPicksDrawOnlyWhenThereIsAChoice) {
  CountingRandom random;
  EXPECT_EQ(EM::RandomItem(std::vector<TileItem>{}, random), TileItem::RandomColor);
  EXPECT_EQ(EM::RandomItem(std::vector<int>{42}, random), 42);
  EXPECT_EQ(random.draws, 0);
  std::vector<int> three{1, 2, 3};
  int picked = EM::RandomItem(three, random);
  EXPECT_TRUE(picked >= 1 && picked <= 3);
  EXPECT_EQ(random.draws, 1);
}

TEST(ExtensionMethodsTest, ShuffleDrawsOncePerEntryAndReplays) {
  CountingRandom a, b;
  std::vector<int> first{1, 2, 3}, second{1, 2, 3};
  EM::Shuffle(first, a);
  EM::Shuffle(second, b);
  EXPECT_EQ(a.draws, 3);
  EXPECT_EQ(first, second);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
}

TEST(ExtensionMethodsTest, FormatTime) {
  const std::pair<float, const char*> cases[] = {{0, ""},     {-5, ""},    {61, "1m"},    {3.5f, "5s"}, {1, "5s"},
                                                 {5, "5s"},   {6, "10s"},  {59, "60s"},   {90000, "1D"}, {7300, "2h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(EM::FormatTime(seconds), text) << seconds;
}

TEST(ExtensionMethodsTest, RemainingTimeTexts) {
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan::FromSeconds(-5)), "0m 00s");
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan(1, 2, 0, 0)), "1d 02h");
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan(0, 3, 7, 9)), "3h 07m");
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan::FromSeconds(59)), "0m 59s");
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan(2, 3, 4, 5)), "2d 03h 04m 05s");
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan(0, 1, 0, 9)), "1h 00m 09s");
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan::FromSeconds(-1)), "0m 00s");
  DateTime now(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(EM::GetRemainingTimeString(now.AddMinutes(90.5), now), "1h 30m");
}

TEST(ExtensionMethodsTest, NumberTexts) {
  const std::pair<int32_t, const char*> shortForms[] = {
      {999, "999"}, {1000, "1k"}, {1999, "1k"}, {999999, "999k"}, {1500000, "1m"}, {2147483647, "2b"}, {-5000, "-5000"}};
  for (const auto& [value, text] : shortForms) EXPECT_EQ(EM::ToFormatedString(value), text) << value;
  EXPECT_EQ(EM::ToFormatedString(int64_t{4294968296}), "1k");  // low 32 bits: 1000

  EXPECT_EQ(EM::ToRomanNumeral(1994), "MCMXCIV");
  EXPECT_EQ(EM::ToRomanNumeral(4), "IV");
  EXPECT_EQ(EM::ToRomanNumeral(0), "");

  EXPECT_EQ(EM::ToStringWithThousandSeparator(1234567), "1 234 567");
  EXPECT_EQ(EM::ToStringWithThousandSeparator(999), "999");
  EXPECT_EQ(EM::ToStringWithThousandSeparator(-1234), "-1 234");
  EXPECT_EQ(EM::ToStringWithThousandSeparator(uint32_t{4000000000u}), "4 000 000 000");

  EXPECT_EQ(EM::GetStringProgressionBar(4, 0.5f), "[**--]");
  EXPECT_EQ(EM::GetStringProgressionBar(4, 0.625f), "[**--]");  // 2.5 rounds to even
  EXPECT_EQ(EM::GetStringProgressionBar(4, 1.f), "[****]");
  EXPECT_THROW(EM::GetStringProgressionBar(4, 2.f), std::invalid_argument);
}

TEST(ExtensionMethodsTest, LogColoredKeepsTheTags) {
  engine::LogCapture log;
  EM::LogColored("Blocked", "red");
  EXPECT_TRUE(log.Contains("<color=red>Blocked</color>"));
}

class ExtensionMethodsFiles : public frametest::DataFolderTest {};

TEST_F(ExtensionMethodsFiles, DirCountSkipsExcludedExtensionsAndFolders) {
  std::ofstream(Dir() / "a.json") << "{}";
  std::ofstream(Dir() / "b.json.meta") << "";
  std::ofstream(Dir() / "c.txt") << "";
  std::filesystem::create_directory(Dir() / "sub");
  EXPECT_EQ(ExtensionMethods::DirCount(Dir().string()), 3);
  EXPECT_EQ(ExtensionMethods::DirCount(Dir().string(), "meta"), 2);
  EXPECT_EQ(ExtensionMethods::DirCount((Dir() / "missing").string()), 0);
}
