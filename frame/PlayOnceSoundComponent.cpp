/*
 * Works out the sound's name and delay alias from the component's fields and hands them to the
 * sound manager; without a manager, Play does nothing.
 */
#include "frame/PlayOnceSoundComponent.h"

#include <optional>

#include "engine/Random.h"
#include "frame/SoundManager.h"

namespace Audio {

void PlayOnceSoundComponent::Awake() {
  if (PlayOnAwake) Play();
}

void PlayOnceSoundComponent::Play() {
  std::string name = SoundName;
  std::optional<std::string> alias;
  if (Random) {
    // With MaxRndNumber 2, "hit" plays "hit1" or "hit2" under the alias "hit"; Alias is ignored
    // here.
    name += std::to_string(engine::Random::Range(1, MaxRndNumber + 1));
    alias = SoundName;
  } else if (!Alias.empty()) {
    alias = Alias;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(name, Instance, Volume, Pitch, MinDelay, alias);
}

}  // namespace Audio
