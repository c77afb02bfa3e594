// NotificationManager as scripts see it.
#include "frame/NotificationManager.h"

#include "script/interpreter/TypeBuilder.h"

// Describes NotificationManager to the script interpreter under the names used in C++. Scripts
// reach the live object through Instance, can schedule, clean and refresh notifications, and can
// run the debug commands. Members that take or return C++-only types are declared unreachable with
// a reason instead of being bound.
ZIBSCRIPT_REGISTER(NotificationManager) {
  // The names are plain strings, so renaming a C++ member does not rename it for scripts. The
  // lifecycle overrides such as Awake and OnDestroy are neither bound nor listed as unreachable.
  ZibScript::TypeBuilder<NotificationManager>("NotificationManager")
      .Base<engine::Component>()
      .Property("Instance", &NotificationManager::Instance)
      .Field("TestMode", &NotificationManager::TestMode)
      .Method("ScheduleNotification", &NotificationManager::ScheduleNotification)
      .Method("CleanOldNotifications", &NotificationManager::CleanOldNotifications)
      .Method("RefreshNotifications", &NotificationManager::RefreshNotifications)
      .Method("IsReasonableHour", &NotificationManager::IsReasonableHour)
      .Property("IsRegisteredForNotifs", &NotificationManager::IsRegisteredForNotifs)
      .Method("GetNextNotificationID", &NotificationManager::GetNextNotificationID)
      .Method("TestNotification", &NotificationManager::TestNotification)
      .Method("RegisterForNotif", &NotificationManager::RegisterForNotif)
      .Method("DumpNotificationsLog", &NotificationManager::DumpNotificationsLog)
      .Constant("CHANNEL_ID", std::string(NotificationManager::CHANNEL_ID))
      .Constant("SMALL_ICON", std::string(NotificationManager::SMALL_ICON))
      .Constant("NO_INTENT", std::string(NotificationManager::NO_INTENT))
      .Unreachable({"OnRefreshPushNotification"}, "scripts have no form for C++ events and callbacks")
      .Unreachable({"Service", "SetService"}, "wiring of a platform service or its test fake, set from C++")
      .Unreachable({"MakeNotification", "Channel"}, "notification records and channels have no script type");
}
