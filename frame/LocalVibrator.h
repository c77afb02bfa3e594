#pragma once
// The desktop's vibrator: nothing shakes, so every vibration is recorded (the latest
// MAX_RECORDS) and logged at debug level.

#include <cstddef>
#include <deque>

#include "frame/Vibrator.h"

class LocalVibrator : public Vibrator {
 public:
  static constexpr std::size_t MAX_RECORDS = 256;

  struct Vibration {
    std::vector<int64_t> timings;
    // Empty for the legacy calls.
    std::vector<int> amplitudes;
    int repeat = -1;
    bool legacy = false;
  };

  int apiLevel = 33;
  bool hasVibrator = true;
  // Oldest first.
  std::deque<Vibration> vibrations;
  int cancels = 0;

  int ApiLevel() const override { return apiLevel; }
  bool HasVibrator() const override { return hasVibrator; }
  bool HasAmplitudeControl() const override { return hasVibrator && apiLevel >= EFFECTS_API_LEVEL; }
  void Vibrate(int64_t milliseconds) override;
  void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
  void Vibrate(const Effect& effect) override;
  void Cancel() override { ++cancels; }

 private:
  void Record(Vibration vibration);
};
