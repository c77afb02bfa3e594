#pragma once
// Plays the engine's voices through SDL2_mixer. Voices are mixed in our own callback so that
// gain and pitch (playback speed) can change while a voice plays.

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine::sdl {

class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr int FREQUENCY = 48000;

  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the audio device and becomes the current output; false (logged) when there is none,
  // and the game stays silent.
  bool Open();
  void Close();

  int Start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
  void Change(int voice, const VoiceSettings& settings) override;
  void Stop(int voice) override;

  // Mixes `frames` stereo frames of every voice into `out` (interleaved, overwritten).
  void Mix(float* out, int frames);
  int ActiveVoices() const;

 private:
  struct Voice {
    int id;
    AudioClipPtr clip;
    VoiceSettings settings;
    double position;  // in clip frames
  };
  mutable std::mutex _mutex;
  std::vector<Voice> _voices;
  int _nextVoice = 1;
  bool _open = false;
};

}  // namespace engine::sdl
