/*
 * Filters vibration requests and maps each kind to a single pulse or a three-pulse pattern for
 * AndroidTriggerHaptics. Trigger applies the switch and the cooldown, then hands over to PlayKind.
 * No state is kept here: the time of the last vibration belongs to the caller and is updated
 * through the reference.
 */
#include "frame/HapticsTrigger.h"

#include <cstdint>
#include <vector>

#include "engine/Time.h"
#include "frame/AndroidTriggerHaptics.h"

namespace {

// Three pulses 10 ms apart: rising for a success, falling for a failure.
const std::vector<int64_t> PULSE_TIMINGS{30, 10, 30, 10, 30};
// Paired with PULSE_TIMINGS by position, so the lists must keep equal lengths; the zeros are the
// 10 ms gaps.
const std::vector<int> SUCCESS_AMPLITUDES{20, 0, 50, 0, 80};
const std::vector<int> FAILURE_AMPLITUDES{80, 0, 50, 0, 20};

}  // namespace

void HapticsTrigger::Trigger(HapticKind hapticType, bool enabled, float cooldown, float& lastTriggerTime) {
  if (!enabled) return;
  const float now = engine::Time::unscaledTime();
  // With a cooldown of 0.5 and a last time of 5.0, a call at 5.25 is dropped and one at 5.5 plays.
  // A dropped call leaves the time alone, so frequent calls cannot postpone the next vibration.
  if (now < lastTriggerTime + cooldown) return;
  lastTriggerTime = now;
  PlayKind(hapticType);
}

void HapticsTrigger::PlayKind(HapticKind hapticType) {
  switch (hapticType) {
    case HapticKind::SelectionChange: AndroidTriggerHaptics::CreateOneShot(30, 25); break;
    case HapticKind::ImpactLight: AndroidTriggerHaptics::CreateOneShot(35, 30); break;
    case HapticKind::ImpactMedium: AndroidTriggerHaptics::CreateOneShot(50, 55); break;
    case HapticKind::ImpactHeavy: AndroidTriggerHaptics::CreateOneShot(50, 100); break;
    case HapticKind::Warning: AndroidTriggerHaptics::CreateOneShot(50, 150); break;
    // The -1 means no repeat: the pattern plays once.
    case HapticKind::Success: AndroidTriggerHaptics::CreateWaveform(PULSE_TIMINGS, SUCCESS_AMPLITUDES, -1); break;
    case HapticKind::Failure: AndroidTriggerHaptics::CreateWaveform(PULSE_TIMINGS, FAILURE_AMPLITUDES, -1); break;
    case HapticKind::None: break;
    // A value stored as a number in a template may be none of the kinds.
    default: AndroidTriggerHaptics::CreateOneShot(50); break;
  }
}
