// PlaySoundComponent as scripts see it.
#include "frame/PlaySoundComponent.h"

#include "script/interpreter/TypeBuilder.h"

// Registers PlaySoundComponent with the script interpreter as Audio.PlaySoundComponent, so that
// scripts can change its settings, including the repeat interval, and call Play.
ZIBSCRIPT_REGISTER(PlaySoundComponent) {
  using Audio::PlaySoundComponent;
  // The play times behind the interval are not exposed; ResetStaticsForTests is declared
  // unreachable because it clears the ones shared by all components.
  ZibScript::TypeBuilder<PlaySoundComponent>("Audio.PlaySoundComponent")
      .Base<engine::Component>()
      .Field("PlayOnAwake", &PlaySoundComponent::PlayOnAwake)
      .Field("Random", &PlaySoundComponent::Random)
      .Field("SoundName", &PlaySoundComponent::SoundName)
      .Field("MaxRndNumber", &PlaySoundComponent::MaxRndNumber)
      .Field("Instance", &PlaySoundComponent::Instance)
      .Field("Volume", &PlaySoundComponent::Volume)
      .Field("Pitch", &PlaySoundComponent::Pitch)
      .Field("IntervalForAllInstances", &PlaySoundComponent::IntervalForAllInstances)
      .Field("MinInterval", &PlaySoundComponent::MinInterval)
      .Method("Play", &PlaySoundComponent::Play)
      .Unreachable({"ResetStaticsForTests"}, "test support that resets the process's statics");
}
