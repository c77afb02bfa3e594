/*
 * Covers sound from decibels to files: mixer parameters that become group gains, synthesised
 * sample buffers, sources that start and end voices, and the cache that stores made clips on disk.
 * The source tests run on a fixed step of 0.1 s and read the voices from a recording output, so no
 * audible device is involved. The cache tests work in a data folder of their own and count how
 * often a clip is synthesised, which tells a read from a new making.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

TEST(AudioMixerTest, ExposedDecibelParametersDriveGroupGain) {
  AudioMixerPtr mixer = AudioMixer::Create("Main");
  mixer->ExposeParameter("SFXVolume");
  mixer->ExposeParameter("MusicVolume", -6.f);
  AudioMixerGroupPtr sfx = mixer->AddGroup("SFX", nullptr, "SFXVolume");
  AudioMixerGroupPtr music = mixer->AddGroup("Music", nullptr, "MusicVolume");

  // Starts at a value other than the expected one, so the check below proves that GetFloat wrote
  // it.
  float db = 1.f;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -6.f);
  // Decibels become a factor as 10^(dB / 20): 10^(-6 / 20) is about 0.501187.
  EXPECT_NEAR(music->Gain(), 0.501187f, 1e-5f);
  EXPECT_FLOAT_EQ(sfx->Gain(), 1.f);

  EXPECT_TRUE(mixer->SetFloat("SFXVolume", -140.f));
  // The formula alone would give 1e-7 for -140 dB; the gain must be exactly 0, true silence.
  EXPECT_FLOAT_EQ(sfx->Gain(), 0.f);
  EXPECT_TRUE(mixer->SetFloat("SFXVolume", -20.f));
  EXPECT_NEAR(sfx->Gain(), 0.1f, 1e-6f);
  EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
  EXPECT_FLOAT_EQ(sfx->Gain(), 1.f);

  EXPECT_FALSE(mixer->SetFloat("Unknown", 0.f));
  EXPECT_FALSE(mixer->GetFloat("Unknown", db));
  // A value that is not a number is refused like an unknown name, so it cannot reach the gain.
  EXPECT_FALSE(mixer->SetFloat("SFXVolume", NAN));

  ASSERT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);
  EXPECT_EQ(mixer->FindMatchingGroups("Master/SFX")[0]->path(), "Master/SFX");
  // "FX" is part of "SFX", yet finds nothing: a match needs more than a shared piece of the name.
  EXPECT_TRUE(mixer->FindMatchingGroups("FX").empty());
}

TEST(AudioSynthTest, BuffersHaveTheirLengthAndStayInRange) {
  auto tone = AudioSynth::Tone(440.f, 0.5f, Waveform::Square, 0.8f);
  EXPECT_EQ(tone.size(), static_cast<std::size_t>(AudioSynth::SAMPLE_RATE / 2));
  auto sweep = AudioSynth::Sweep(200.f, 800.f, 0.1f, Waveform::Sine, 1.f, {0.01f, 0.02f, 0.5f, 0.05f});
  auto noise = AudioSynth::Noise(0.1f, 0.5f, {}, 42);
  // The same seed gives the same samples, so noise is repeatable.
  EXPECT_EQ(noise, AudioSynth::Noise(0.1f, 0.5f, {}, 42));
  AudioClipPtr clip = AudioSynth::MakeClip("blip", AudioSynth::Concat({tone, AudioSynth::Mix({sweep, noise})}));
  // Mix lays the sweep and the noise over each other, 0.1 s together, and Concat puts them after
  // the 0.5 s tone: 0.6 s.
  EXPECT_NEAR(clip->length(), 0.6f, 1e-4f);
  for (float s : clip->data()) ASSERT_LE(std::fabs(s), 1.f);
  // The envelope opens from silence and closes to silence.
  EXPECT_FLOAT_EQ(tone.front(), 0.f);
  EXPECT_FLOAT_EQ(tone.back(), 0.f);
  // Three samples cannot be shared evenly between two channels.
  EXPECT_THROW(AudioClip::Create("bad", {0.f, 0.f, 0.f}, 2, 44100), std::invalid_argument);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.1f);
  }
  void TearDown() override { ResetProcessStateForTests(); }
  // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is there
  // for the whole life of the sources.
  RecordingAudioOutput output;
};

TEST_F(AudioSourceTest, PlaysToTheEndOrLoopsAndSendsItsGain) {
  AudioMixerPtr mixer = AudioMixer::Create("Main");
  mixer->ExposeParameter("SFXVolume");
  auto* source = GameObject::Create("Click")->AddComponent<AudioSource>();
  source->clip = AudioSynth::MakeClip("click", AudioSynth::Tone(880.f, 0.25f));
  source->volume = 0.5f;
  source->outputAudioMixerGroup = mixer->AddGroup("SFX", nullptr, "SFXVolume");
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  ASSERT_EQ(output.Count(RecordingAudioOutput::Kind::Start, "click"), 1);
  EXPECT_FLOAT_EQ(output.records.back().settings.gain, 0.5f);

  mixer->SetFloat("SFXVolume", -140.f);
  Application::Step();
  // A mixer change reaches a voice that is already playing with the next step.
  EXPECT_FLOAT_EQ(output.Settings(output.records.back().voice)->gain, 0.f);
  // Three steps make 0.3 s, past the clip's 0.25 s, so the voice has ended.
  Application::RunFrames(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output.ActiveVoices(), 0);
  Application::Step();  // silent: the frame loop leaves it until it plays again

  source->loop = true;
  source->Play();
  Application::RunFrames(3);
  EXPECT_TRUE(source->isPlaying());
  // Looping, 0.3 s in a clip of 0.25 s is 0.05 s into the second pass. It also shows that Play
  // brought the idle source back into the frame loop.
  EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output.ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsOverlap) {
  auto* source = GameObject::Create("Coins")->AddComponent<AudioSource>();
  source->clip = AudioSynth::MakeClip("coin", AudioSynth::Tone(660.f, 1.f));
  source->Play();
  Application::Step();
  source->Play();
  EXPECT_EQ(output.ActiveVoices(), 1) << "a second Play restarts the same source";
  EXPECT_FLOAT_EQ(source->time(), 0.f);
  source->PlayOneShot(source->clip, 0.5f);
  source->PlayOneShot(source->clip, 0.5f);
  // The restarted voice and two one-shots, which overlap it rather than replace it.
  EXPECT_EQ(output.ActiveVoices(), 3);
  source->mute = true;
  Application::Step();
  EXPECT_FLOAT_EQ(output.Settings(output.records.back().voice)->gain, 0.f);
  source->gameObject()->SetActive(false);
  // Deactivating the object ends its one-shots too, with no step in between.
  EXPECT_EQ(output.ActiveVoices(), 0);
}

}  // namespace

namespace {

class AudioClipCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = UseNewDataFolder("sounds"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::vector<AudioClipPtr> Get(const std::string& key, const std::vector<std::string>& names) {
    return AudioClipCache::Get(key, names, [&](std::size_t i) {
      ++made;
      // Level 2 drives the samples beyond the valid range, so the limited values are what the
      // cache has to give back.
      return AudioSynth::Tone(220.f * static_cast<float>(i + 1), 0.01f, Waveform::Square, 2.f);
    });
  }
  // Builds the path from the key as given; for a key with other characters, the caller passes the
  // form used in the file name.
  std::filesystem::path File(const std::string& key) const { return dir / AudioClipCache::FOLDER / (key + ".pcm"); }

  std::filesystem::path dir;
  int made = 0;
};

TEST_F(AudioClipCacheTest, ClipsAreMadeOnceAndReadBackTheSame) {
  std::vector<AudioClipPtr> first = Get("k1", {"Click", "Drop"});
  EXPECT_EQ(made, 2);
  ASSERT_TRUE(std::filesystem::exists(File("k1")));
  std::vector<AudioClipPtr> again = Get("k1", {"Click", "Drop"});
  EXPECT_EQ(made, 2);
  ASSERT_EQ(again.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again[i]->name, first[i]->name);
    EXPECT_EQ(again[i]->data(), first[i]->data());  // clipped to [-1, 1] as made
    EXPECT_EQ(again[i]->frequency(), AudioSynth::SAMPLE_RATE);
  }
}

TEST_F(AudioClipCacheTest, OtherClipsADamagedFileOrANewKeyMakeThemAgain) {
  Get("k1", {"Click", "Drop"});
  Get("k1", {"Click", "Plop"});  // another set under the same key
  // The names belong to what is compared: both clips are made anew, even Click, which was in the
  // old set (2 + 2 = 4).
  EXPECT_EQ(made, 4);
  std::string bytes = engine::Platform::ReadFile(File("k1")).value();
  // Cutting off three bytes leaves a file that is too short for its content. It must lead to a
  // warning and fresh clips, not to an error.
  engine::Platform::WriteFileAtomic(File("k1"), bytes.substr(0, bytes.size() - 3));
  LogCapture log;
  EXPECT_EQ(Get("k1", {"Click", "Plop"}).size(), 2u);
  EXPECT_EQ(made, 6);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound cache"));
  Get("k2/../x", {"Click", "Plop"});  // a new synthesiser: the old file goes
  EXPECT_EQ(made, 8);
  EXPECT_FALSE(std::filesystem::exists(File("k1")));
  // The four characters "/../" each become an underscore, so a key cannot lead out of the cache
  // folder.
  EXPECT_TRUE(std::filesystem::exists(File("k2____x")));
}

}  // namespace
