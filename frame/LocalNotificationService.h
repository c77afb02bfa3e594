#pragma once
// Local notifications on the desktop: the plan is kept in a file of the data folder, so it
// outlives the run, and a notification that comes due while the game runs is shown as a log line.

#include <string>
#include <vector>

#include "frame/NotificationService.h"

class LocalNotificationService : public NotificationService {
 public:
  static constexpr const char* DEFAULT_FILE = "notifications.json";

  explicit LocalNotificationService(std::string fileName = DEFAULT_FILE) : _fileName(std::move(fileName)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void SendNotification(const GameNotification& notification, const std::string& channelId) override;
  void CancelAllNotifications() override;
  // Nothing on the desktop opens the game from a notification.
  std::optional<std::string> GetLastIntentData() override { return std::nullopt; }
  // Logs every planned notification whose time has come; a repeating one moves to its next
  // time after now, a one-off one leaves the plan. Both then count as displayed.
  void ShowDue(const DateTime& localNow) override;

  const std::vector<GameNotification>& Planned();
  const std::vector<GameNotification>& Displayed();
  const std::vector<NotificationChannel>& Channels() const { return _channels; }

 private:
  void Load();
  void Store();

  std::string _fileName;
  // The data folder the plan in memory was read from: a change of folder reads the plan again.
  std::string _loadedFolder;
  std::vector<NotificationChannel> _channels;
  std::vector<GameNotification> _planned;
  std::vector<GameNotification> _displayed;
};
