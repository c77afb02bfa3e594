/*
 * Sends events through the TrackingManager of a loaded game and inspects what arrives at the
 * fixture's analytics object. The tests follow an event from the caller's parameters, through
 * conversion and the common parameters added to it, to its sending, including the wait while
 * analytics is not ready. Expected day counts and time stamps rest on the test clock and time
 * zone, not on the machine's. The local service is tested by itself, by reading back the file it
 * writes.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frame/LocalAnalyticsService.h"

using frametest::GameSceneTest;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

class TrackingTest : public GameSceneTest {
 protected:
  // The running game with a loaded save, and the events it sent at start-up forgotten.
  GameManager* Started() {
    GameManager* game = LoadGame();
    engine::Application::RunFrames(5);
    // Without this, index 0 in the tests would be a start-up event and not the first event they
    // send themselves.
    analytics->events.clear();
    return game;
  }
};

}  // namespace

TEST_F(TrackingTest, ValuesAreConvertedAndCommonParametersReplaceInPlace) {
  GameManager* game = Started();
  game->Save()->ABTestPanel = "B";
  game->Save()->SessionIndex = 4;
  AnalyticsParameters params;
  // "panel" is also the name of a common parameter. The value "B" from the save wins over the
  // caller's, but it stays in the caller's place at the front of the list.
  params.Set("panel", "caller's");
  params.Set("flag", true);
  params.Set("ratio", 0.1f);
  params.Set("count", int64_t{7});
  params.Set("odd", AnalyticsParameters::Unsupported{"Vector3"});
  engine::LogCapture log;
  TrackingManager::Instance()->LogAppEvent("custom", params);

  ASSERT_EQ(analytics->events.size(), 1u);
  const auto& sent = analytics->events[0];
  std::vector<std::string> keys;
  for (const auto& p : sent.parameters) keys.push_back(p.name);
  // Common parameters the caller didn't name are appended after the caller's own. "odd" is absent
  // because its type has no conversion; it costs that one parameter, and the event is still sent.
  EXPECT_EQ(keys, (std::vector<std::string>{"panel", "flag", "ratio", "count", "days_since_install", "session_index",
                                            "total_playtime", "session_playTime"}));
  EXPECT_EQ(std::get<std::string>(sent.Find("panel")->value), "B");
  EXPECT_EQ(std::get<std::string>(sent.Find("flag")->value), "True");
  // The float is widened as it is: 0.1f becomes about 0.1000000015, which is not equal to the
  // double 0.1.
  EXPECT_EQ(std::get<double>(sent.Find("ratio")->value), static_cast<double>(0.1f));
  EXPECT_EQ(std::get<int64_t>(sent.Find("count")->value), 7);
  EXPECT_EQ(std::get<int64_t>(sent.Find("session_index")->value), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tracking: Unknown parameter type Vector3"));
  // The log line shows the caller's entries only, one per line.
  EXPECT_TRUE(log.Contains("Tracking: Send tracking custom at "));
  // The line is built from the list before the merge and the conversion, so "panel" still shows
  // the caller's text and "odd" is listed by its type name.
  EXPECT_TRUE(log.Contains("[panel, caller's]\n[flag, True]\n[ratio, 0.1]\n[count, 7]\n[odd, Vector3]"));
}

TEST_F(TrackingTest, AnEventWithAMissingValueIsDropped) {
  Started();
  engine::LogCapture log;
  // A None value has a wider effect than an unsupported type: the whole event is given up, not
  // just the parameter.
  TrackingManager::Instance()->LogAppEvent("broken", AnalyticsParameters{{"level_name", AnalyticsParameters::None{}}});
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tracking: "));
}

TEST_F(TrackingTest, DaysSinceInstallTurnsAtLocalMidnight) {
  GameManager* game = Started();
  // 10:00 UTC is 11:00 local; installed at 23:30 local the day before.
  game->Save()->LocalInstallTime = DateTime(2026, 12, 25, 23, 30, 0, DateTimeKind::Local);
  // Calendar days are counted, not spans of 24 hours. From 23:30 to 11:00 is only 11.5 hours but
  // crosses midnight, which gives 1; from 0:05 to 11:00 is nearly as long but stays within one
  // day, which gives 0.
  TrackingManager::Instance()->LogAppEvent("a");
  game->Save()->LocalInstallTime = DateTime(2026, 12, 26, 0, 5, 0, DateTimeKind::Local);
  TrackingManager::Instance()->LogAppEvent("b");
  ASSERT_EQ(analytics->events.size(), 2u);
  EXPECT_EQ(std::get<int64_t>(analytics->events[0].Find("days_since_install")->value), 1);
  EXPECT_EQ(std::get<int64_t>(analytics->events[1].Find("days_since_install")->value), 0);
}

TEST_F(TrackingTest, PostponedEventsLeaveWithTheParametersOfTheirSending) {
  GameManager* game = Started();
  // Start-up had already made analytics ready. The reset takes that back, so the next event has to
  // wait.
  TrackingManager::ResetForTests();
  engine::LogCapture log;
  TrackingManager::Instance()->LogAppEvent("late");
  EXPECT_EQ(log.Count("Tracking: Postpone tracking late at "), 1);
  // Changed after the event was logged and before it can leave. The 9 found in it below shows that
  // the common parameters are not fixed at the time of the call.
  game->Save()->SessionIndex = 9;
  engine::Application::RunFrames(30);
  EXPECT_TRUE(analytics->events.empty());

  TrackingManager::OnAnalyticsInitialized(analytics);
  engine::Application::RunFrames(16);  // the next 0.25 s poll
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(analytics->events[0].Find("session_index")->value), 9);
  // Still one entry after the whole wait: checking again whether analytics is ready does not
  // postpone the event a second time.
  EXPECT_EQ(log.Count("Tracking: Postpone tracking late"), 1);
  EXPECT_EQ(log.Count("Tracking: Send tracking late"), 1);
}

TEST_F(TrackingTest, ResourceRecords) {
  GameManager* game = Started();
  game->Save()->LevelIndex = 6;
  TrackingManager* tracking = TrackingManager::Instance();
  engine::LogCapture log;
  // An amount of 0 ends the call with neither an event nor a log line. A negative amount is not
  // filtered: the -5 below is sent with its sign.
  tracking->TrackResourceGain("SoftCurrency", 0, "LevelComplete");
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_TRUE(log.Entries().empty());

  tracking->TrackResourceGain("SoftCurrency", -5, "Quest");
  tracking->TrackResourceSpend("Hammer", 1, "InGame");
  ASSERT_EQ(analytics->events.size(), 2u);
  const auto& gain = analytics->events[0];
  EXPECT_EQ(gain.name, AnalyticsService::EVENT_EARN_VIRTUAL_CURRENCY);
  EXPECT_EQ(gain.parameters[0].name, AnalyticsService::PARAMETER_VIRTUAL_CURRENCY_NAME);
  EXPECT_EQ(std::get<int64_t>(gain.Find(AnalyticsService::PARAMETER_VALUE)->value), -5);
  // The level sent is the save's LevelIndex as it stands, with nothing added.
  EXPECT_EQ(std::get<int64_t>(gain.Find(AnalyticsService::PARAMETER_LEVEL)->value), 6);
  const auto& spend = analytics->events[1];
  EXPECT_EQ(spend.name, AnalyticsService::EVENT_SPEND_VIRTUAL_CURRENCY);
  // A spend record opens with the item name, whereas a gain record opens with the currency name.
  EXPECT_EQ(spend.parameters[0].name, AnalyticsService::PARAMETER_ITEM_NAME);
  EXPECT_TRUE(log.Contains("<color=green>Tracking: Track Resource Gain SoftCurrency -5 Quest</color>"));
  EXPECT_TRUE(log.Contains("<color=red>Tracking: Track Resource Spend Hammer 1 InGame</color>"));
}

TEST(TrackingFormatTest, PowerUpResourceNames) {
  // Two tile items share the name "Firework", so the resource records don't tell them apart.
  EXPECT_EQ(TrackingManager::FormatPU(TileItem::FireworkHPU), "Firework");
  EXPECT_EQ(TrackingManager::FormatPU(TileItem::FireworkVPU), "Firework");
  EXPECT_EQ(TrackingManager::FormatPU(TileItem::BombPU), "Bomb");
  EXPECT_EQ(TrackingManager::FormatPU(TileItem::DiscoBallPU), "DiscoBall");
  engine::LogCapture log;
  // An item that is not a power-up still gets a name, its own, and a warning is logged instead of
  // the call failing.
  EXPECT_EQ(TrackingManager::FormatPU(TileItem::Green), "Green");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "This should not happen"));
}

TEST_F(TrackingTest, LocalServiceAppendsOneJsonLinePerEvent) {
  LocalAnalyticsService local;
  local.SetUserId("u1");
  local.LogEvent("a", {{"n", int64_t{3}}, {"x", 0.5}, {"s", std::string("t")}});
  // An event without parameters still has to write an empty object, and this second call must add
  // a line and not replace the first.
  local.LogEvent("b", {});
  // The file is read while the service still exists, so each event must be on disk by now and
  // can't wait for the destructor.
  auto text = engine::Platform::ReadFile(Dir() / LocalAnalyticsService::DEFAULT_FILE);
  ASSERT_TRUE(text);
  // Compared character by character: numbers stay unquoted, parameters keep the order in which
  // they were given, and the last line ends with a line break too.
  EXPECT_EQ(*text,
            "{\"time\":\"2026-12-26T10:00:00Z\",\"user\":\"u1\",\"event\":\"a\",\"parameters\":{\"n\":3,\"x\":0.5,\"s\":\"t\"}}\n"
            "{\"time\":\"2026-12-26T10:00:00Z\",\"user\":\"u1\",\"event\":\"b\",\"parameters\":{}}\n");
}
