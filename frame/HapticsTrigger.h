#pragma once
// Turns a haptic kind into its vibration, behind the player's setting and a cooldown.
// GameManager::TriggerHaptics is this with the manager's setting, cooldown and last time.

#include "frame/HapticKind.h"

class HapticsTrigger {
 public:
  // Nothing unless `enabled` (haptics on in the settings, the board not in instant play) and
  // at least `cooldown` unscaled seconds have passed since `lastTriggerTime`, which then
  // becomes now, also for None.
  static void Trigger(HapticKind hapticType, bool enabled, float cooldown, float& lastTriggerTime);
  // The kind's vibration through AndroidTriggerHaptics, with no setting or cooldown.
  static void PlayKind(HapticKind hapticType);
};
