/*
 * Checks voice mixing by calling Mix directly on a buffer and comparing samples with values worked
 * out by hand. Constant clips make this simple: a sample shows only gain, sum and whether the
 * voice still sounds.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

using engine::AudioClip;
using engine::VoiceSettings;
using engine::sdl::SdlAudioOutput;

namespace {

// A mono clip at the output rate holding `frames` copies of `value`.
engine::AudioClipPtr Constant(float value, int frames) {
  return AudioClip::Create("c", std::vector<float>(static_cast<size_t>(frames), value), 1,
                           SdlAudioOutput::FREQUENCY);
}

}  // namespace

TEST(SdlAudioOutput, MixesGainPitchAndLoops) {
  SdlAudioOutput output;
  // Two interleaved channels of eight frames, so out[2 * n] is the first channel of frame n.
  std::vector<float> out(2 * 8);
  VoiceSettings half;
  half.gain = 0.5f;
  output.Start(Constant(1.f, 8), half);
  output.Mix(out.data(), 8);
  for (float s : out) EXPECT_FLOAT_EQ(0.5f, s);  // mono reaches both channels
  EXPECT_EQ(0, output.ActiveVoices());              // finished, removed

  VoiceSettings fast;
  fast.pitch = 2.f;
  output.Start(Constant(0.25f, 8), fast);
  output.Mix(out.data(), 8);
  EXPECT_FLOAT_EQ(0.25f, out[2 * 3]);
  EXPECT_FLOAT_EQ(0.f, out[2 * 4]);  // eight frames at double speed last four

  VoiceSettings looping;
  looping.loop = true;
  int id = output.Start(Constant(0.5f, 3), looping);
  output.Start(Constant(0.75f, 100), VoiceSettings{});
  output.Mix(out.data(), 8);
  // The three-frame loop still sounds at frame 7: 0.5 + 0.75 = 1.25, held to 1.
  EXPECT_FLOAT_EQ(1.f, out[2 * 7]);  // summed and clamped
  EXPECT_EQ(2, output.ActiveVoices());
  output.Stop(id);
  output.Mix(out.data(), 8);
  EXPECT_FLOAT_EQ(0.75f, out[0]);
}

TEST(SdlAudioOutput, ChangeTakesEffectWhilePlaying) {
  SdlAudioOutput output;
  std::vector<float> out(2 * 4);
  int id = output.Start(Constant(1.f, 100), VoiceSettings{});
  VoiceSettings muted;
  muted.gain = 0.f;
  output.Change(id, muted);
  output.Mix(out.data(), 4);
  EXPECT_FLOAT_EQ(0.f, out[0]);
  // A null clip starts no voice and gives id 0.
  EXPECT_EQ(0, output.Start(nullptr, VoiceSettings{}));
}
