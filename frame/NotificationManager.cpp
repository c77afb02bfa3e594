/*
 * Connects the game's pause, resume and quit to the notification service. Pausing or quitting
 * cancels the old plan and invokes OnRefreshPushNotification, whose subscribers can plan anew
 * through ScheduleNotification; resuming cancels what is left, and each Update lets the service
 * show what has come due. The service is static, shared by instance and static calls alike, and is
 * created on first use.
 */
#include "frame/NotificationManager.h"

#include <vector>

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "frame/GameManager.h"
#include "frame/LocalNotificationService.h"

namespace {

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> SplitParts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

NotificationManager::NotificationManager() : _rnd(std::random_device{}()) {}

NotificationService& NotificationManager::Service() {
  if (!_service) _service = std::make_shared<LocalNotificationService>();
  return *_service;
}

void NotificationManager::SetService(std::shared_ptr<NotificationService> service) { _service = std::move(service); }

void NotificationManager::Awake() {
  // The commands are registered with this object as owner, which lets OnDestroy remove them
  // together before they could call a destroyed object.
  engine::Console::Register("TestNotification", this, &NotificationManager::TestNotification);
  engine::Console::Register("RegisterForNotif", this, &NotificationManager::RegisterForNotif);
  engine::Console::Register("CleanOldNotifications", this, [] { CleanOldNotifications(); });
  engine::Console::Register("DumpNotificationsLog", this, &NotificationManager::DumpNotificationsLog);
  engine::Console::Register("RefreshNotifications", this, &NotificationManager::RefreshNotifications);
  _instance.Reset(this);

  NotificationChannel channel;
  channel.Id = CHANNEL_ID;
  channel.Name = "Default Channel";
  channel.Description = "Game Notifications";
  channel.Importance = 4;
  channel.CanBypassDnd = false;
  channel.CanShowBadge = false;
  channel.EnableLights = false;
  channel.EnableVibration = false;
  channel.LockScreenVisibility = 0;
  _androidNotifChannel = channel;
  // Registered here so that the channel is known before the plan is filled; the local service
  // warns about notifications sent to an unknown one.
  Service().RegisterChannel(_androidNotifChannel);
}

void NotificationManager::Update() { Service().ShowDue(DateTime::Now()); }

void NotificationManager::OnApplicationPause(bool paused) {
  if (paused) {
    RefreshNotifications();
    return;
  }
  // The intent is read before the cleanup below cancels the notifications.
  if (std::optional<std::string> intent = Service().GetLastIntentData()) {
    engine::Log::Info("AND Clicked notif: " + *intent);
  } else {
    engine::Log::Info("Clicked notif not found");
  }
  CleanOldNotifications();
}

void NotificationManager::OnApplicationQuit() { RefreshNotifications(); }

void NotificationManager::OnDestroy() {
  engine::Console::UnregisterOwner(this);
  // A newer instance may have taken the slot in its own Awake; it must not be cleared by the old
  // one.
  if (_instance.Unchecked() == this) _instance.Reset();
}

GameNotification NotificationManager::MakeNotification(const std::string& notifText, const DateTime& time,
                                                       bool repeatEveryDay) {
  // "Hello" is a body alone, "Title|Hello" adds a title, and "Title|Hello|gift" adds the intent
  // "gift". Parts after the third are ignored.
  std::vector<std::string> parts = SplitParts(notifText);
  GameNotification n;
  if (parts.size() == 1) {
    n.Text = parts[0];
    n.IntentData = NO_INTENT;
  } else {
    n.Title = parts[0];
    n.Text = parts[1];
    n.IntentData = parts.size() >= 3 ? parts[2] : NO_INTENT;
  }
  // Covers both a text without a title and one that starts with "|".
  if (n.Title.empty()) n.Title = engine::Application::productName();
  n.SmallIcon = SMALL_ICON;
  GameManager* game = GameManager::Instance();
  // Without a game manager the colour falls back to white.
  n.Color = game ? game->AndroidNotifsColor : engine::Color::white;
  n.FireTime = time;
  if (repeatEveryDay) n.RepeatInterval = TimeSpan(1, 0, 0, 0);
  return n;
}

void NotificationManager::ScheduleNotification(const std::string& notifText, const DateTime& time,
                                               bool repeatEveryDay) {
  Service().SendNotification(MakeNotification(notifText, time, repeatEveryDay), CHANNEL_ID);
}

void NotificationManager::CleanOldNotifications() {
  // Emptying the text does not reset the stream's error flags, so both calls are needed.
  _notificationsLog.str(std::string());
  _notificationsLog.clear();
  engine::Log::Info("Cleaning notifications");
  Service().CancelAllNotifications();
}

void NotificationManager::RefreshNotifications() {
  // Returns before the cleanup, so a pause does not wipe the plan made by TestNotification.
  // Resuming still does, as it calls CleanOldNotifications directly.
  if (TestMode) return;
  CleanOldNotifications();
  OnRefreshPushNotification.Invoke();
}

bool NotificationManager::IsReasonableHour(const DateTime& date) {
  DateTime now = DateTime::Now();
  // A past date gives a negative difference and so counts as reasonable too.
  if (date - now < TimeSpan(0, 1, 0, 0)) return true;
  DateTime today = DateTime::Today();
  return date > today + TimeSpan(0, 8, 30, 0) && date < today + TimeSpan(0, 21, 30, 0);
}

int NotificationManager::GetNextNotificationID() {
  // Masking the top bit keeps the id within the non-negative range of an int. Ids are random, so a
  // repeat is possible.
  return static_cast<int>(_rnd() & 0x7fffffffu);
}

void NotificationManager::TestNotification(int number, float delay) {
  for (int i = 0; i < number; ++i) {
    // Set inside the loop, so a count of zero or less leaves normal planning on.
    TestMode = true;
    std::string text = "Title|Body #" + std::to_string(i) + "|ID" + std::to_string(i);
    // The delay is in minutes and spaces the notifications: 3 with a delay of 0.5 come due after
    // 0.5, 1 and 1.5 minutes.
    ScheduleNotification(text, DateTime::Now().AddMinutes(static_cast<double>(i + 1) * delay), false);
  }
}

void NotificationManager::DumpNotificationsLog() { engine::Log::Info(_notificationsLog.str()); }
