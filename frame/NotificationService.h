#pragma once
// The platform's local notifications as the game sees them. On the desktop the service is
// LocalNotificationService; tests use a recording fake.

#include <optional>
#include <string>

#include "frame/DateTime.h"
#include "frame/GameNotification.h"
#include "frame/NotificationChannel.h"

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void SendNotification(const GameNotification& notification, const std::string& channelId) = 0;
  // Every planned and every displayed notification of the app.
  virtual void CancelAllNotifications() = 0;
  // The intent data of the notification that opened the app, if one did.
  virtual std::optional<std::string> GetLastIntentData() = 0;
  // Shows what has come due while the game runs; a platform that shows them itself ignores it.
  virtual void ShowDue(const DateTime& /*localNow*/) {}
};
