#pragma once
// Every sound and music track of the game, played by name. Each sound is an audio source on a
// child object of the manager, named after the sound; music is one looping source at a time,
// changed with a cross-fade.

#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)
  friend struct SoundManagerTestAccess;

 public:
  enum class LogType { None = 0, Default = 1, Verbose = 2 };

  // Exposes "SFXVolume" and "MusicVolume" (dB).
  engine::AudioMixerPtr Mixer;

  // The instance set at creation; once it is gone, the scene's first SoundManager (kept).
  static SoundManager* Instance();

  void Awake() override;
  // Subscribes to the board's level events.
  void Start() override;
  void OnDestroy() override;

  // Applies the settings and starts the menu music.
  void Init();
  // The source that plays, or none (unknown name).
  engine::AudioSource* Play(const std::string& name, bool instance = false, float volume = 1.f, float pitch = 1.f);
  // Play, unless a play under the same alias (the name when none) began less than minDelay
  // unscaled seconds ago.
  void PlayOnce(const std::string& name, bool instance = false, float volume = 1.f, float pitch = 1.f,
                float minDelay = 0.f, const std::optional<std::string>& alias = std::nullopt);
  void Stop(const std::string& name);
  void PlayMusic(const std::string& musicID, float volume);

  // The settings' two toggles, applied to the mixer.
  void RefreshSoundSettings();
  void MuteSound();
  void UnmuteSound();
  void MuteMusic();
  void UnmuteMusic();

  // Fades prevSource out and curSource in to `volume`; none without prevSource.
  static engine::Tween DOCrossFade(engine::AudioSource* prevSource, engine::AudioSource* curSource, float volume,
                                   float duration);
  // Logs an error for an unknown name.
  static bool CheckForAudioSourcePresence(const std::string& name, engine::AudioSource*& source);
  void Log(const std::string& action, const std::string& soundName) const;

  // The board's level events drive the music.
  void LevelView_OnLevelLoaded();
  void LevelView_OnLevelFailed();
  void LevelView_OnLevelCompleted();

  // Back to a fresh process's statics (tests).
  static void ResetStaticsForTests();

 private:
  // The level is over: the music goes down.
  void FadeMusicDown();

  LogType _log = LogType::None;
  engine::Ref<engine::AudioSource> _musicSource;

  static inline engine::Ref<SoundManager> _instance;
  static inline std::map<std::string, engine::Ref<engine::AudioSource>> _sources;
  static inline std::map<std::string, float> _lastPlayed;
};
