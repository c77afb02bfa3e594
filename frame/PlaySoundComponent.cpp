/*
 * Holds back a sound that repeats too soon and hands the rest to SoundManager. The last play time
 * is this component's own or, with IntervalForAllInstances, one shared by SoundName.
 */
#include "frame/PlaySoundComponent.h"

#include "engine/Random.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "frame/SoundManager.h"

namespace Audio {

void PlaySoundComponent::Awake() {
  if (PlayOnAwake) Play();
}

void PlaySoundComponent::Play() {
  const float now = engine::Time::unscaledTime();
  if (MinInterval > 0.f) {
    float last = _lastPlayed;
    if (IntervalForAllInstances) {
      auto it = _lastPlayedCommon.find(SoundName);
      last = it != _lastPlayedCommon.end() ? it->second : 0.f;
    }
    if (now - last < MinInterval) return;
  }
  std::string name = SoundName;
  // The upper end is exclusive: with MaxRndNumber 3, Range(1, 4) picks 1, 2 or 3.
  if (Random) name += std::to_string(engine::Random::Range(1, MaxRndNumber + 1));
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(name, Instance, Volume, Pitch);
  // Keyed without the random number, so numbered variants share one interval.
  if (IntervalForAllInstances) _lastPlayedCommon[SoundName] = now;
  else _lastPlayed = now;
}

}  // namespace Audio

ENGINE_RESET_FOR_TESTS(PlaySoundComponent) { Audio::PlaySoundComponent::ResetStaticsForTests(); }
