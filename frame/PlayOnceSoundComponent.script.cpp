// PlayOnceSoundComponent as scripts see it.
#include "frame/PlayOnceSoundComponent.h"

#include "script/interpreter/TypeBuilder.h"

// Registers PlayOnceSoundComponent with the script interpreter as Audio.PlayOnceSoundComponent,
// based on engine::Component, so that scripts can reach its settings as fields and call Play.
ZIBSCRIPT_REGISTER(PlayOnceSoundComponent) {
  using Audio::PlayOnceSoundComponent;
  // Scripts find members by the strings given here, so a renamed C++ member keeps its script name
  // as long as its string stays.
  ZibScript::TypeBuilder<PlayOnceSoundComponent>("Audio.PlayOnceSoundComponent")
      .Base<engine::Component>()
      .Field("PlayOnAwake", &PlayOnceSoundComponent::PlayOnAwake)
      .Field("Random", &PlayOnceSoundComponent::Random)
      .Field("SoundName", &PlayOnceSoundComponent::SoundName)
      .Field("MaxRndNumber", &PlayOnceSoundComponent::MaxRndNumber)
      .Field("Instance", &PlayOnceSoundComponent::Instance)
      .Field("Volume", &PlayOnceSoundComponent::Volume)
      .Field("Pitch", &PlayOnceSoundComponent::Pitch)
      .Field("MinDelay", &PlayOnceSoundComponent::MinDelay)
      .Field("Alias", &PlayOnceSoundComponent::Alias)
      .Method("Play", &PlayOnceSoundComponent::Play);
}
