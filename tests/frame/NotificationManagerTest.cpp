/*
 * Checks what is planned when the app pauses, resumes or quits, and how the desktop service keeps
 * its plan between runs. The manager cancels the old plan, raises its refresh event, and whatever
 * subscribers schedule goes to the current service. That service and the test mode are static, so
 * the fixture sets them before each test and puts them back afterwards. The clock is set by the
 * tests, which makes exact fire times comparable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameTestSupport.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "frame/JsonUtils.h"
#include "frame/LocalNotificationService.h"
#include "frame/NotificationManager.h"
#include "script/interpreter/Marshal.h"
#include "tests/support/ProcessState.h"

namespace {

// Cancels and sends go into one list, to which the fixture's subscriber adds its refreshes, so a
// single comparison proves their order as well as their number. Channels are kept apart, which
// leaves that list empty after the manager is created.
class RecordingNotifications : public NotificationService {
 public:
  std::vector<std::string> calls;
  std::vector<NotificationChannel> channels;
  std::vector<GameNotification> sent;
  // Empty means that the app was not opened through a notification.
  std::optional<std::string> intent;

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void SendNotification(const GameNotification& n, const std::string& channelId) override {
    calls.push_back("send " + channelId + " " + n.Title);
    sent.push_back(n);
  }
  void CancelAllNotifications() override { calls.push_back("cancel"); }
  std::optional<std::string> GetLastIntentData() override { return intent; }
};

class NotificationManagerTest : public frametest::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // 11:00 local (CET).
    SetUtcNow(DateTime(2026, 12, 26, 10, 0, 0, DateTimeKind::Utc));
    ResetProcessStateForTests();
    // The flag is static and silences refreshes, so a value left over from another test would
    // empty the recorded calls.
    NotificationManager::TestMode = false;
    service = std::make_shared<RecordingNotifications>();
    // The service must be in place before the manager is created, because creation already
    // registers the channel with it.
    NotificationManager::SetService(service);
    manager = engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    // Plays the part of the game: it notes that the event arrived, then plans one notification two
    // hours ahead, which shows up as "send default Planned".
    manager->OnRefreshPushNotification.Subscribe([this] {
      service->calls.push_back("refresh");
      NotificationManager::ScheduleNotification("Planned|Later", DateTime::Now().AddHours(2), false);
    });
  }
  void TearDown() override {
    ResetProcessStateForTests();
    NotificationManager::TestMode = false;
    NotificationManager::SetService(nullptr);
    DataFolderTest::TearDown();
  }
  static DateTime Local(int day, int hour, int minute) { return DateTime(2026, 12, day, hour, minute, 0, DateTimeKind::Local); }

  std::shared_ptr<RecordingNotifications> service;
  NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, TextsSplitIntoTitleBodyAndIntent) {
  struct Case {
    std::string text, title, body, intent;
  };
  // The text is split at each bar into title, body and intent, and a fourth part is dropped. A
  // text without a bar is the body alone. A missing or empty title falls back to the default one,
  // a missing intent to "unknown", and spaces next to a bar are kept.
  const std::vector<Case> cases = {
      {"Can you complete all levels? 🧠", "Tollamer", "Can you complete all levels? 🧠", "unknown"},
      {"✨New challenge!✨ |Can you solve the next puzzle? 🧩", "✨New challenge!✨ ", "Can you solve the next puzzle? 🧩",
       "unknown"},
      {"|Body only", "Tollamer", "Body only", "unknown"},
      {"Title|Body #2|ID2|ignored", "Title", "Body #2", "ID2"},
      {"", "Tollamer", "", "unknown"},
  };
  for (const Case& c : cases) {
    GameNotification n = NotificationManager::MakeNotification(c.text, Local(27, 9, 0), false);
    EXPECT_EQ(n.Title, c.title) << c.text;
    EXPECT_EQ(n.Text, c.body) << c.text;
    EXPECT_EQ(n.IntentData, c.intent) << c.text;
    EXPECT_EQ(n.SmallIcon, "icon_small");
    EXPECT_FALSE(n.RepeatInterval);
  }
  GameNotification daily = NotificationManager::MakeNotification("A|B", Local(27, 9, 0), true);
  // The interval is dereferenced next, so an empty one has to stop the test here.
  ASSERT_TRUE(daily.RepeatInterval);
  EXPECT_EQ(daily.RepeatInterval->TotalHours(), 24.0);
  EXPECT_EQ(daily.FireTime, Local(27, 9, 0));
}

TEST_F(NotificationManagerTest, CreationRegistersTheChannelAndTheCommands) {
  ASSERT_EQ(service->channels.size(), 1u);
  const NotificationChannel& ch = service->channels[0];
  EXPECT_EQ(ch.Id, "default");
  EXPECT_EQ(ch.Name, "Default Channel");
  EXPECT_EQ(ch.Description, "Game Notifications");
  EXPECT_EQ(ch.Importance, 4);
  // The flags are joined with "or", so a single one that is set fails the check.
  EXPECT_FALSE(ch.CanBypassDnd || ch.CanShowBadge || ch.EnableLights || ch.EnableVibration);
  EXPECT_EQ(ch.LockScreenVisibility, 0);
  EXPECT_EQ(NotificationManager::Instance(), manager);
  for (const char* name : {"TestNotification", "RegisterForNotif", "CleanOldNotifications", "DumpNotificationsLog",
                           "RefreshNotifications"}) {
    EXPECT_TRUE(engine::Console::Has(name)) << name;
  }
  // Destroying the object must take back both the commands and the shared instance. The fixture's
  // manager pointer dangles from here on, and TearDown does not use it.
  engine::DestroyImmediate(manager->gameObject());
  EXPECT_FALSE(engine::Console::Has("TestNotification"));
  EXPECT_EQ(NotificationManager::Instance(), nullptr);
}

TEST_F(NotificationManagerTest, PauseAndQuitReplanResumeCancels) {
  engine::LogCapture log;
  engine::Application::Pause(true);
  // The order matters: cancelling after the refresh would wipe the new plan, and not cancelling at
  // all would pile a second plan on the first.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"cancel", "refresh", "send default Planned"}));
  EXPECT_TRUE(log.Contains("Cleaning notifications"));

  // Emptied so that the next comparison sees the resume alone.
  service->calls.clear();
  engine::Application::Pause(false);
  EXPECT_EQ(service->calls, (std::vector<std::string>{"cancel"}));
  EXPECT_TRUE(log.Contains("Clicked notif not found"));

  // This is also the intent given to texts that name none, and it still counts as a clicked
  // notification.
  service->intent = "unknown";
  engine::Application::Pause(false);
  EXPECT_TRUE(log.Contains("AND Clicked notif: unknown"));

  service->calls.clear();
  // Called directly, since really quitting would end the test run.
  manager->OnApplicationQuit();
  EXPECT_EQ(service->calls, (std::vector<std::string>{"cancel", "refresh", "send default Planned"}));
}

TEST_F(NotificationManagerTest, TestCommandPlansItsOwnAndStopsLaterRefreshes) {
  ASSERT_TRUE(engine::Console::Execute("TestNotification 3 2").ok);
  ASSERT_EQ(service->sent.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(service->sent[i].Title, "Title");
    EXPECT_EQ(service->sent[i].Text, "Body #" + std::to_string(i));
    EXPECT_EQ(service->sent[i].IntentData, "ID" + std::to_string(i));
    // The arguments are a count and a spacing in minutes. From 11:00, three notifications two
    // minutes apart fire at 11:02, 11:04 and 11:06.
    EXPECT_EQ(service->sent[i].FireTime, Local(26, 11, 2 * (i + 1)));
  }
  EXPECT_TRUE(NotificationManager::TestMode);
  service->calls.clear();
  engine::Application::Pause(true);
  manager->OnApplicationQuit();
  // Not even a cancel is recorded. Otherwise pausing the app to wait for the test notifications
  // would remove them.
  EXPECT_TRUE(service->calls.empty());

  // Zero notifications leaves the mode as it was.
  NotificationManager::TestMode = false;
  manager->TestNotification(0, 1);
  EXPECT_FALSE(NotificationManager::TestMode);
}

TEST_F(NotificationManagerTest, ReasonableHours) {
  SetUtcNow(DateTime(2026, 12, 26, 5, 0, 0, DateTimeKind::Utc));  // 6:00 local
  // A time passes if it is less than an hour away or falls strictly between 8:30 and 21:30 of the
  // current day. At 6:00, 6:59 passes by the first rule, while 8:30 fails both: it is 150 minutes
  // off and exactly on the edge.
  const std::vector<std::pair<DateTime, bool>> cases = {
      {Local(26, 6, 59), true},    // within the hour
      {Local(26, 5, 0), true},     // already past: less than an hour away too
      {Local(26, 8, 30), false},   // the window's ends are outside it
      {Local(26, 8, 31), true},
      {Local(26, 21, 29), true},
      {Local(26, 21, 30), false},
      {Local(27, 12, 0), false},   // only today's window counts
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(NotificationManager::IsReasonableHour(date), expected) << date.ToIsoString();
  }
}

TEST_F(NotificationManagerTest, ScriptsReachTheTestModeAndTheInstance) {
  const ZibScript::Type* type = ZibScript::Registry::Instance().FindType("NotificationManager");
  ASSERT_NE(type, nullptr);
  // The field is static, so an empty value stands in for the object. The write has to reach the
  // C++ flag itself and not a copy held by the script side.
  type->GetField("TestMode")->SetValue(ZibScript::Value(), ZibScript::ToValue(true));
  EXPECT_TRUE(NotificationManager::TestMode);
  EXPECT_FALSE(type->GetProperty("Instance")->GetValue(ZibScript::Value()).IsNull());
}

// ---- the desktop service ----

class LocalNotificationServiceTest : public frametest::DataFolderTest {};

TEST_F(LocalNotificationServiceTest, PlanOutlivesTheRunAndDueOnesAreShownOnce) {
  DateTime nine(2026, 12, 26, 9, 0, 0, DateTimeKind::Local);
  {
    // The inner block ends this service's life, so the one created after it can know the plan only
    // from the file.
    LocalNotificationService service;
    service.SendNotification(NotificationManager::MakeNotification("Once|In an hour", nine.AddHours(1), false), "default");
    service.SendNotification(NotificationManager::MakeNotification("Daily|At ten", nine.AddHours(1), true), "default");
    service.SendNotification(NotificationManager::MakeNotification("Later|Tomorrow", nine.AddDays(1), false), "default");
  }
  LocalNotificationService service;
  ASSERT_EQ(service.Planned().size(), 3u);
  EXPECT_EQ(service.Planned()[0].FireTime, nine.AddHours(1));
  // The kind has to survive the file too, or a local time could come back read as another zone's.
  EXPECT_EQ(service.Planned()[0].FireTime.Kind(), DateTimeKind::Local);

  engine::LogCapture log;
  service.ShowDue(nine.AddMinutes(30));
  // At 9:30 the earliest notification is still half an hour away.
  EXPECT_EQ(service.Displayed().size(), 0u);

  // Two days late: each due one is shown once, the daily one moves to its next time after now.
  service.ShowDue(nine.AddDays(2).AddMinutes(30));
  EXPECT_EQ(log.Count("Notification: Once | In an hour"), 1);
  EXPECT_EQ(log.Count("Notification: Daily | At ten"), 1);
  // By 9:30 on the 28th all three are due. The daily one has missed the 26th and the 27th but is
  // displayed a single time.
  EXPECT_EQ(service.Displayed().size(), 3u);
  ASSERT_EQ(service.Planned().size(), 1u);
  EXPECT_EQ(service.Planned()[0].Title, "Daily");
  // The one-off notifications have left the plan. The daily one skips to 10:00 on the 28th, the
  // first of its times still ahead.
  EXPECT_EQ(service.Planned()[0].FireTime, nine.AddDays(2).AddHours(1));

  service.CancelAllNotifications();
  // Fresh services read the file again, so this shows that cancelling also cleared what was
  // stored, shown ones included.
  EXPECT_TRUE(LocalNotificationService().Planned().empty());
  EXPECT_TRUE(LocalNotificationService().Displayed().empty());
}

TEST_F(LocalNotificationServiceTest, ADamagedFileGivesAnEmptyPlan) {
  // The file is cut off in mid-value and written before the service exists, because the service
  // reads it on creation.
  std::ofstream(JsonUtils::DataPath(LocalNotificationService::DEFAULT_FILE)) << "{\"planned\":[{\"title\":";
  engine::LogCapture log;
  LocalNotificationService service;
  EXPECT_TRUE(service.Planned().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Could not read notifications.json"));
  service.SendNotification(NotificationManager::MakeNotification("A|B", DateTime::Now(), false), "unregistered");
  EXPECT_TRUE(log.Contains("Notification channel not registered: unregistered"));
  // An unknown channel brings a warning but does not drop the notification. Reading it back also
  // shows that the damaged file was replaced by a readable one.
  EXPECT_EQ(LocalNotificationService().Planned().size(), 1u);
}

}  // namespace

TEST_F(NotificationManagerTest, TheGameManagerPlansOneLaterAndTwoDailyNotifications) {
  engine::GameObject* holder = engine::GameObject::Create("GameManager");
  holder->SetActive(false);  // its texts are all that is needed, not its start-up
  GameManager* game = holder->AddComponent<GameManager>();
  ASSERT_EQ(11u, game->RND_NOTIFS.size());
  EXPECT_EQ("Can you complete all levels? \U0001F9E0", game->RND_NOTIFS[4]);

  // Called directly and not through the event, so the fixture's own subscriber adds nothing to the
  // three expected.
  game->NotificationManager_OnRefreshPushNotification();
  ASSERT_EQ(3u, service->sent.size());
  const DateTime now = DateTime::Now();
  // Exact ticks can be compared because the test clock stands still between the two readings.
  EXPECT_EQ(now.AddHours(2).Ticks(), service->sent[0].FireTime.Ticks());
  EXPECT_FALSE(service->sent[0].RepeatInterval.has_value());
  const DateTime tomorrow = DateTime::Today().AddDays(1);
  const double firstHours = (service->sent[1].FireTime.Ticks() - tomorrow.Ticks()) / double(TimeSpan::TicksPerHour);
  const double secondHours = (service->sent[2].FireTime.Ticks() - tomorrow.Ticks()) / double(TimeSpan::TicksPerHour);
  // The daily times vary within a window, so ranges are checked, in hours after tomorrow's
  // midnight: 9:30 to 13:00 for the first and 15:00 to 20:30 for the second.
  EXPECT_GE(firstHours, 9.5);
  EXPECT_LE(firstHours, 13.0);
  EXPECT_GE(secondHours, 15.0);
  EXPECT_LE(secondHours, 20.5);
  EXPECT_TRUE(service->sent[1].RepeatInterval.has_value());
  // Title and body are joined because two different texts may share one of them, such as the
  // default title.
  EXPECT_NE(service->sent[1].Title + service->sent[1].Text, service->sent[2].Title + service->sent[2].Text);

  // One text only (a script can replace the list): the daily pair shares it instead of
  // drawing forever.
  service->sent.clear();
  game->RND_NOTIFS = {"Only|one"};
  game->NotificationManager_OnRefreshPushNotification();
  ASSERT_EQ(3u, service->sent.size());
  EXPECT_EQ("one", service->sent[2].Text);
}
