#pragma once
// Local notifications: owns the notification channel, turns a "title|body|intent" text into a
// platform notification, and cancels them all. What is planned, and when, is decided by the
// subscriber of OnRefreshPushNotification (the game manager).

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/DateTime.h"
#include "frame/NotificationChannel.h"
#include "frame/NotificationService.h"

class NotificationManager : public engine::Component {
  ENGINE_COMPONENT(NotificationManager)

 public:
  using RefreshPushNotificationDelegate = engine::Event<>;

  static constexpr const char* CHANNEL_ID = "default";
  static constexpr const char* SMALL_ICON = "icon_small";
  static constexpr const char* NO_INTENT = "unknown";

  // Once set, refreshes plan nothing for the rest of the run (the test command's plan stays).
  static inline bool TestMode = false;

  RefreshPushNotificationDelegate OnRefreshPushNotification;

  NotificationManager();

  static NotificationManager* Instance() { return _instance.Get(); }

  // The platform service; the desktop's local one unless another was set.
  static NotificationService& Service();
  static void SetService(std::shared_ptr<NotificationService> service);

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  static void ScheduleNotification(const std::string& notifText, const DateTime& time, bool repeatEveryDay);
  // The notification a text makes: parts split at "|" give title, body and intent data.
  static GameNotification MakeNotification(const std::string& notifText, const DateTime& time, bool repeatEveryDay);
  static void CleanOldNotifications();
  void RefreshNotifications();

  // True when `date` is less than an hour away, else only strictly between 8:30 and 21:30 today.
  static bool IsReasonableHour(const DateTime& date);
  bool IsRegisteredForNotifs() const { return false; }
  int GetNextNotificationID();

  // ---- debug commands ----
  void TestNotification(int number, float delay);
  void RegisterForNotif() {}
  void DumpNotificationsLog();

  const NotificationChannel& Channel() const { return _androidNotifChannel; }

 private:
  static inline engine::Ref<NotificationManager> _instance;
  static inline std::shared_ptr<NotificationService> _service;
  static inline std::ostringstream _notificationsLog;

  NotificationChannel _androidNotifChannel;
  std::mt19937 _rnd;
};
