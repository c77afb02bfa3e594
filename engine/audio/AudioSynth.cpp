/*
 * Computes mono sample buffers from formulas, shapes them with an envelope and wraps them as
 * clips. Tone and Sweep share Oscillate, Noise has its own generator, and all three end in
 * ApplyEnvelope. Concat and Mix join buffers; sums may pass 1 on the way, since samples are
 * limited only in MakeClip.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double TWO_PI = 6.283185307179586;

// Rounds to the nearest frame; zero or negative seconds give 0 and so an empty buffer.
int FrameCount(float seconds) {
  return seconds > 0.f ? static_cast<int>(std::lround(seconds * AudioSynth::SAMPLE_RATE)) : 0;
}

// Phase in turns (0..1).
float Wave(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(TWO_PI * phase));
    case Waveform::Square: return phase < 0.5 ? 1.f : -1.f;
    // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back.
    case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
  }
  return 0.f;
}

std::vector<float> Oscillate(float fromHz, float toHz, float seconds, Waveform wave, float volume,
                             const Envelope& envelope) {
  int n = FrameCount(seconds);
  std::vector<float> out(static_cast<std::size_t>(n));
  double phase = 0.0;
  // The logarithm below needs both frequencies above zero; otherwise the tone holds fromHz.
  bool glide = fromHz > 0.f && toHz > 0.f && fromHz != toHz;
  double ratio = glide ? std::log(static_cast<double>(toHz) / fromHz) : 0.0;
  for (int i = 0; i < n; ++i) {
    double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    // Glides by equal ratios, not equal steps: from 200 to 800 Hz the midpoint is 400, one octave
    // from either end.
    double hz = glide ? fromHz * std::exp(ratio * t) : fromHz;
    out[static_cast<std::size_t>(i)] = volume * Wave(wave, phase);
    // Adding up phase step by step keeps the wave continuous while the frequency changes;
    // computing it from time and the current frequency would make it jump.
    phase += hz / AudioSynth::SAMPLE_RATE;
    // Wave compares the phase with 0.5, so it must stay within one turn.
    phase -= std::floor(phase);
  }
  AudioSynth::ApplyEnvelope(out, envelope);
  return out;
}

}  // namespace

std::vector<float> AudioSynth::Tone(float frequency, float seconds, Waveform wave, float volume,
                                    const Envelope& envelope) {
  return Oscillate(frequency, frequency, seconds, wave, volume, envelope);
}

std::vector<float> AudioSynth::Sweep(float fromHz, float toHz, float seconds, Waveform wave, float volume,
                                     const Envelope& envelope) {
  return Oscillate(fromHz, toHz, seconds, wave, volume, envelope);
}

std::vector<float> AudioSynth::Noise(float seconds, float volume, const Envelope& envelope, unsigned seed) {
  std::vector<float> out(static_cast<std::size_t>(FrameCount(seconds)));
  // The shifts and xors below would keep a zero state at zero forever, so seed 0 becomes 1. The
  // same seed gives the same noise.
  std::uint32_t state = seed ? seed : 1u;
  for (float& s : out) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 brings the 32-bit state to 0..2, and subtracting 1 centres it on zero.
    s = volume * (static_cast<float>(state) / 2147483648.f - 1.f);
  }
  ApplyEnvelope(out, envelope);
  return out;
}

std::vector<float> AudioSynth::Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(FrameCount(seconds)), 0.f);
}

void AudioSynth::ApplyEnvelope(std::vector<float>& buffer, const Envelope& envelope) {
  const float rate = static_cast<float>(SAMPLE_RATE);
  const std::size_t n = buffer.size();
  const float attack = std::max(0.f, envelope.attack) * rate;
  const float decay = std::max(0.f, envelope.decay) * rate;
  const float release = std::max(0.f, envelope.release) * rate;
  const float sustain = std::clamp(envelope.sustain, 0.f, 1.f);
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i);
    float fromEnd = static_cast<float>(n - 1 - i);
    float level = sustain;
    // With an attack of 0 this test fails for every sample, so the division by it is not reached;
    // decay and release are guarded the same way.
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      // Falls in a straight line from 1 to sustain: with sustain 0.5, halfway through the decay
      // the level is 0.75.
      level = 1.f + (sustain - 1.f) * ((t - attack) / decay);
    }
    // The release lies inside the buffer, not after it, and multiplies whatever level applies
    // there, even during attack or decay. Any release above 0 brings the last sample to 0.
    if (fromEnd < release) level *= fromEnd / release;
    buffer[i] *= level;
  }
}

std::vector<float> AudioSynth::Concat(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<float> AudioSynth::Mix(std::initializer_list<std::vector<float>> parts) {
  // The result is as long as the longest part; shorter ones add nothing past their end.
  std::size_t n = 0;
  for (const auto& p : parts) n = std::max(n, p.size());
  std::vector<float> out(n, 0.f);
  for (const auto& p : parts)
    for (std::size_t i = 0; i < p.size(); ++i) out[i] += p[i];
  return out;
}

AudioClipPtr AudioSynth::MakeClip(const std::string& name, std::vector<float> buffer) {
  for (float& s : buffer) s = std::clamp(s, -1.f, 1.f);
  return AudioClip::Create(name, std::move(buffer), 1, SAMPLE_RATE);
}

}  // namespace engine
