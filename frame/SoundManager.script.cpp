// SoundManager as scripts see it.
#include "frame/SoundManager.h"

#include "script/interpreter/TypeBuilder.h"

// The entries bind names to SoundManager's members, and each Unreachable line gives the reason its
// members are kept from scripts. Play returns an AudioSource, which has no script type, so scripts
// start one-off sounds through PlayOnce, which returns nothing.
ZIBSCRIPT_REGISTER(SoundManager) {
  // Scripts address the enum by its qualified name, SoundManager.LogType.
  ZibScript::TypeBuilder<SoundManager::LogType>("SoundManager.LogType")
      .EnumMember("None", SoundManager::LogType::None)
      .EnumMember("Default", SoundManager::LogType::Default)
      .EnumMember("Verbose", SoundManager::LogType::Verbose);
  // A method pointer does not carry C++ default arguments, so PlayOnce repeats them here: no
  // instance, volume 1, pitch 1, no minimum delay and no alias. Keep them in step with the header,
  // or the same short call behaves differently in scripts and in C++.
  ZibScript::TypeBuilder<SoundManager>("SoundManager")
      .Base<engine::Component>()
      .Property("Instance", &SoundManager::Instance)
      .Method("Init", &SoundManager::Init)
      .Method("PlayOnce", &SoundManager::PlayOnce,
              ZibScript::Defaults(false, 1.f, 1.f, 0.f, std::optional<std::string>{}))
      .Method("Stop", &SoundManager::Stop)
      .Method("PlayMusic", &SoundManager::PlayMusic)
      .Method("RefreshSoundSettings", &SoundManager::RefreshSoundSettings)
      .Method("MuteSound", &SoundManager::MuteSound)
      .Method("UnmuteSound", &SoundManager::UnmuteSound)
      .Method("MuteMusic", &SoundManager::MuteMusic)
      .Method("UnmuteMusic", &SoundManager::UnmuteMusic)
      .Method("Log", &SoundManager::Log)
      .Method("LevelView_OnLevelLoaded", &SoundManager::LevelView_OnLevelLoaded)
      .Method("LevelView_OnLevelFailed", &SoundManager::LevelView_OnLevelFailed)
      .Method("LevelView_OnLevelCompleted", &SoundManager::LevelView_OnLevelCompleted)
      .Unreachable({"Mixer", "Play", "CheckForAudioSourcePresence"}, "sound engine types have no script type yet")
      .Unreachable({"DOCrossFade"}, "tweens, sequences and curves have no script type yet")
      .Unreachable({"ResetStaticsForTests"}, "test support that resets the process's statics");
}
