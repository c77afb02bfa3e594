#pragma once
// The small synthesiser that makes the game's sounds at start-up: tones, sweeps and noise bursts
// shaped by an envelope. Buffers are mono float PCM at SAMPLE_RATE.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is a level (0..1). The release ends with the sound.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.f;
  float sustain = 1.f;
  float release = 0.02f;
};

class AudioSynth {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  static std::vector<float> Tone(float frequency, float seconds, Waveform wave = Waveform::Sine, float volume = 1.f,
                                 const Envelope& envelope = {});
  // Frequency glides exponentially from fromHz to toHz over the sound.
  static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Waveform wave = Waveform::Sine,
                                  float volume = 1.f, const Envelope& envelope = {});
  // White noise; the seed makes it the same on every run.
  static std::vector<float> Noise(float seconds, float volume = 1.f, const Envelope& envelope = {},
                                  unsigned seed = 1);
  static std::vector<float> Silence(float seconds);

  static void ApplyEnvelope(std::vector<float>& buffer, const Envelope& envelope);
  // One after the other.
  static std::vector<float> Concat(std::initializer_list<std::vector<float>> parts);
  // Summed, as long as the longest.
  static std::vector<float> Mix(std::initializer_list<std::vector<float>> parts);
  // A mono clip at SAMPLE_RATE, samples clipped to [-1, 1].
  static AudioClipPtr MakeClip(const std::string& name, std::vector<float> buffer);
};

}  // namespace engine
