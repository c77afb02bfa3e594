#pragma once
// A notification channel as registered with the platform's local notifications.

#include <string>

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 3;
  bool CanBypassDnd = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  // Empty: no vibration pattern.
  std::string VibrationPattern;
  // 0 private, 1 public, -1 secret.
  int LockScreenVisibility = 0;
};
