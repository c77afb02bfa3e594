// NotificationManager as scripts see it.
#include "frame/NotificationManager.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(NotificationManager) {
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
      .Method("DumpNotificationsLog", &NotificationManager::DumpNotificationsLog);
}
