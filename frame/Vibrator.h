#pragma once
// The device's vibrator service. A desktop has none: the process's service is a LocalVibrator,
// which records what it is asked to play; tests put a fresh one in its place.

#include <cstdint>
#include <memory>
#include <vector>

class Vibrator {
 public:
  // The platform's amplitude scale: 1 to 255, 0 off; DEFAULT_AMPLITUDE lets the device choose.
  static constexpr int DEFAULT_AMPLITUDE = -1;
  static constexpr int MAX_AMPLITUDE = 255;
  // From this API level on, vibrations carry amplitudes.
  static constexpr int EFFECTS_API_LEVEL = 26;

  // A vibration with amplitudes: timings in milliseconds, one amplitude per timing (empty:
  // alternately off and on, starting off), repeat -1 for once or the index to repeat from.
  struct Effect {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;

    // Throw on a negative length or an amplitude off the scale.
    static Effect OneShot(int64_t milliseconds, int amplitude);
    // Throw on arrays of different lengths, negative timings, amplitudes off the scale or a
    // repeat index outside the timings.
    static Effect Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);
    static Effect Waveform(std::vector<int64_t> timings, int repeat);
  };

  virtual ~Vibrator() = default;

  // The platform's API level.
  virtual int ApiLevel() const = 0;
  virtual bool HasVibrator() const = 0;
  virtual bool HasAmplitudeControl() const = 0;
  // The legacy calls, without amplitudes; a legacy pattern starts with a pause.
  virtual void Vibrate(int64_t milliseconds) = 0;
  virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
  virtual void Vibrate(const Effect& effect) = 0;
  virtual void Cancel() = 0;

  // The process's vibrator service.
  static std::shared_ptr<Vibrator> Service();
  // nullptr goes back to a new LocalVibrator.
  static void SetService(std::shared_ptr<Vibrator> service);
};
