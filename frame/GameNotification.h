#pragma once
// One local notification as handed to the platform.

#include <optional>
#include <string>

#include "engine/Math.h"
#include "frame/DateTime.h"

struct GameNotification {
  std::string Title;
  std::string Text;
  std::string IntentData;
  std::string SmallIcon;
  engine::Color Color = engine::Color::white;
  // Local time of the first firing.
  DateTime FireTime;
  // None: fires once.
  std::optional<TimeSpan> RepeatInterval;
};
