/*
 * Sends vibrations to the Vibrator service, building effects where the API level allows and using
 * the older calls below it. OnEnable fetches the service into a static, and until then the
 * vibration calls do nothing.
 */
#include "frame/AndroidTriggerHaptics.h"

#include "engine/TestReset.h"

void AndroidTriggerHaptics::OnEnable() {
  vibrator = Vibrator::Service();
  // Left unchanged on older levels, where the one-shot calls never read it.
  if (getSDKInt() >= Vibrator::EFFECTS_API_LEVEL) defaultAmplitude = Vibrator::DEFAULT_AMPLITUDE;
}

// The statics outlive any one component, so tests must clear them to start without a vibrator.
void AndroidTriggerHaptics::ResetStaticsForTests() {
  vibrator.reset();
  defaultAmplitude = 0;
}

int AndroidTriggerHaptics::getSDKInt() { return Vibrator::Service()->ApiLevel(); }

// Below the effects level only the duration is passed on and the amplitude is ignored.
void AndroidTriggerHaptics::CreateOneShot(int64_t milliseconds, int amplitude) {
  if (!vibrator) return;
  if (getSDKInt() < Vibrator::EFFECTS_API_LEVEL) vibrator->Vibrate(milliseconds);
  else vibrator->Vibrate(Vibrator::Effect::OneShot(milliseconds, amplitude));
}

void AndroidTriggerHaptics::CreateOneShot(int64_t milliseconds) {
  if (!vibrator) return;
  if (getSDKInt() < Vibrator::EFFECTS_API_LEVEL) vibrator->Vibrate(milliseconds);
  else vibrator->Vibrate(Vibrator::Effect::OneShot(milliseconds, defaultAmplitude));
}

void AndroidTriggerHaptics::CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                           int repeat) {
  if (!vibrator) return;
  // The legacy call drops the amplitudes and reads the first timing as a pause.
  if (getSDKInt() < Vibrator::EFFECTS_API_LEVEL) vibrator->Vibrate(timings, repeat);
  else vibrator->Vibrate(Vibrator::Effect::Waveform(timings, amplitudes, repeat));
}

void AndroidTriggerHaptics::CreateWaveform(const std::vector<int64_t>& timings, int repeat) {
  if (!vibrator) return;
  if (getSDKInt() < Vibrator::EFFECTS_API_LEVEL) vibrator->Vibrate(timings, repeat);
  else vibrator->Vibrate(Vibrator::Effect::Waveform(timings, repeat));
}

bool AndroidTriggerHaptics::HasVibrator() { return vibrator && vibrator->HasVibrator(); }

// Older levels answer false without asking the device, matching the calls above that drop
// amplitudes there.
bool AndroidTriggerHaptics::HasAmplituideControl() {
  if (!vibrator || getSDKInt() < Vibrator::EFFECTS_API_LEVEL) return false;
  return vibrator->HasAmplitudeControl();
}

void AndroidTriggerHaptics::Cancel() {
  if (vibrator) vibrator->Cancel();
}

ENGINE_RESET_FOR_TESTS(AndroidTriggerHaptics) { AndroidTriggerHaptics::ResetStaticsForTests(); }
