#pragma once
// A thin static wrapper around the device's vibrator service, which it takes when the
// component is enabled; until then vibrations find no vibrator and are dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "frame/Vibrator.h"

class AndroidTriggerHaptics : public engine::Component {
  ENGINE_COMPONENT(AndroidTriggerHaptics)

 public:
  // The service taken when enabled; none before.
  static inline std::shared_ptr<Vibrator> vibrator;
  // The service's default amplitude, read from the effects API level on; 0 before.
  static inline int defaultAmplitude = 0;

  void OnEnable() override;

  static void CreateOneShot(int64_t milliseconds, int amplitude);
  // At the default amplitude; the plain legacy vibration below the effects API level.
  static void CreateOneShot(int64_t milliseconds);
  // repeat -1 plays once, otherwise it is the index the pattern repeats from.
  static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
  static void CreateWaveform(const std::vector<int64_t>& timings, int repeat);
  static bool HasVibrator();
  static bool HasAmplituideControl();
  static void Cancel();
  static bool isAndroid() { return true; }
  // Asked anew at every call.
  static int getSDKInt();

  // Back to a fresh process: no vibrator taken (tests).
  static void ResetStaticsForTests();
};
