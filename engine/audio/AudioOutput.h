#pragma once
// Where sound goes. The engine decides what plays, how loud and how fast; an output only
// makes it heard. The backend implements it (SDL2_mixer); by default nothing is heard.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
  float gain = 1.f;   // linear, source volume times mixer groups, 0 when muted
  float pitch = 1.f;  // playback speed factor
  bool loop = false;
  float startTime = 0.f;  // seconds into the clip (Start only)
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts a voice; returns an id above 0, or 0 when it cannot play.
  virtual int Start(const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
  // New gain, pitch or loop for a playing voice.
  virtual void Change(int voice, const VoiceSettings& settings) = 0;
  virtual void Stop(int voice) = 0;

  static AudioOutput& Current();
  // Not owned; nullptr goes back to silence.
  static void SetCurrent(AudioOutput* output);
};

// Hears nothing, accepts everything.
class NullAudioOutput : public AudioOutput {
 public:
  int Start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
  void Change(int, const VoiceSettings&) override {}
  void Stop(int) override {}

 private:
  int _nextVoice = 1;
};

// Test output: records every call and makes itself current for its lifetime.
class RecordingAudioOutput : public AudioOutput {
 public:
  enum class Kind { Start, Change, Stop };
  struct Record {
    Kind kind;
    int voice;
    std::string clip;  // clip name (Start), else the voice's clip
    VoiceSettings settings;
  };

  RecordingAudioOutput();
  ~RecordingAudioOutput() override;
  RecordingAudioOutput(const RecordingAudioOutput&) = delete;
  RecordingAudioOutput& operator=(const RecordingAudioOutput&) = delete;

  int Start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
  void Change(int voice, const VoiceSettings& settings) override;
  void Stop(int voice) override;

  std::vector<Record> records;
  // Voices started and not stopped.
  int ActiveVoices() const;
  int Count(Kind kind, const std::string& clip = "") const;
  // The latest settings of a voice.
  const VoiceSettings* Settings(int voice) const;

 private:
  AudioOutput* _previous;
  int _nextVoice = 1;
  std::vector<std::pair<int, std::string>> _active;
  std::string ClipOf(int voice) const;
};

}  // namespace engine
