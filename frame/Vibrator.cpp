/*
 * Holds the process's one vibrator service and builds checked vibration effects. The factories
 * validate before they construct, so a bad argument throws and yields no effect.
 */
#include "frame/Vibrator.h"

#include <stdexcept>

#include "engine/TestReset.h"
#include "frame/LocalVibrator.h"

namespace {

// The first use creates the LocalVibrator. The slot is returned by reference so that SetService
// can replace what it holds.
std::shared_ptr<Vibrator>& ServiceSlot() {
  static std::shared_ptr<Vibrator> service = std::make_shared<LocalVibrator>();
  return service;
}

void CheckAmplitude(int amplitude) {
  // DEFAULT_AMPLITUDE is -1, outside the scale, so it needs its own exemption: -1, 0 and 255 pass,
  // -2 and 256 throw.
  if (amplitude != Vibrator::DEFAULT_AMPLITUDE && (amplitude < 0 || amplitude > Vibrator::MAX_AMPLITUDE)) {
    throw std::invalid_argument("Amplitude must either be DEFAULT_AMPLITUDE, or between 0 and 255 inclusive");
  }
}

void CheckTimings(const std::vector<int64_t>& timings, int repeat) {
  for (int64_t t : timings) {
    if (t < 0) throw std::invalid_argument("Timings must all be zero or greater");
  }
  // With three timings, -1 to 2 are allowed; with none, only -1. The cast keeps the comparison
  // signed, since against an unsigned size -1 would count as huge and be refused.
  if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
    throw std::invalid_argument("Repeat index must be -1 or within the timings");
  }
}

}  // namespace

Vibrator::Effect Vibrator::Effect::OneShot(int64_t milliseconds, int amplitude) {
  if (milliseconds < 0) throw std::invalid_argument("Timings must all be zero or greater");
  CheckAmplitude(amplitude);
  return Effect{{milliseconds}, {amplitude}, -1};
}

Vibrator::Effect Vibrator::Effect::Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
  if (timings.size() != amplitudes.size()) {
    throw std::invalid_argument("Timing and amplitude arrays must be of equal length");
  }
  CheckTimings(timings, repeat);
  for (int a : amplitudes) CheckAmplitude(a);
  return Effect{std::move(timings), std::move(amplitudes), repeat};
}

Vibrator::Effect Vibrator::Effect::Waveform(std::vector<int64_t> timings, int repeat) {
  CheckTimings(timings, repeat);
  return Effect{std::move(timings), {}, repeat};
}

// Callers share ownership, so a service they hold survives a later SetService.
std::shared_ptr<Vibrator> Vibrator::Service() { return ServiceSlot(); }

void Vibrator::SetService(std::shared_ptr<Vibrator> service) {
  ServiceSlot() = service ? std::move(service) : std::make_shared<LocalVibrator>();
}

ENGINE_RESET_FOR_TESTS(Vibrator) { Vibrator::SetService(nullptr); }
