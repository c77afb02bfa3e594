#pragma once
// Plays a clip on the current AudioOutput. The source keeps its own play position on the
// unscaled clock, so isPlaying and time() are exact under the test step whatever the output.

#include <vector>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // A copy takes the settings, not the playback.
  AudioSource(const AudioSource& other) = default;
  ~AudioSource() override;

  AudioClipPtr clip;
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  AudioMixerGroupPtr outputAudioMixerGroup;

  // From the position set with SetTime (0 after a stop or the end); a playing source restarts.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip over whatever is playing, at volume x volumeScale; it cannot be stopped alone.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);

  bool isPlaying() const;
  // Play position of the clip in seconds.
  float time() const { return _main.position; }
  void SetTime(float seconds);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    int id = 0;
    AudioClipPtr clip;
    float position = 0.f;
    float scale = 1.f;
    VoiceSettings sent;
  };
  NotCopied<Voice> _main;
  NotCopied<bool> _paused{false};
  NotCopied<std::vector<Voice>> _oneShots;

  VoiceSettings Settings(float scale, bool looping) const;
  void StartMain();
  void Push(Voice& voice, bool looping);
  static void End(Voice& voice);
};

}  // namespace engine
