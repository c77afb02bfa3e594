/*
 * Brings the three Vibrate forms to one Vibration record and passes it to Record, which logs it
 * and keeps it in a bounded queue. With hasVibrator off, calls leave no trace.
 */
#include "frame/LocalVibrator.h"

#include <string>

#include "engine/Log.h"

// A single duration becomes a one-entry pattern that does not repeat.
void LocalVibrator::Vibrate(int64_t milliseconds) { Record({{milliseconds}, {}, -1, true}); }

void LocalVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) { Record({pattern, {}, repeat, true}); }

void LocalVibrator::Vibrate(const Effect& effect) { Record({effect.timings, effect.amplitudes, effect.repeat, false}); }

void LocalVibrator::Record(Vibration vibration) {
  if (!hasVibrator) return;
  std::string line = "Vibrate";
  for (std::size_t i = 0; i < vibration.timings.size(); ++i) {
    line += " " + std::to_string(vibration.timings[i]) + "ms";
    // Timings {10, 20} with amplitudes {255} log as "Vibrate 10ms@255 20ms".
    if (i < vibration.amplitudes.size()) line += "@" + std::to_string(vibration.amplitudes[i]);
  }
  engine::Log::Debug(line);
  vibrations.push_back(std::move(vibration));
  if (vibrations.size() > MAX_RECORDS) vibrations.pop_front();
}
