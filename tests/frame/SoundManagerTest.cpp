/*
 * Drives the sound manager against a recording audio output and judges it by the starts, voices
 * and gains found there. Most tests use a small bank of silent clips, one child object per sound,
 * and move time forward in fixed steps, so that delays, fades and the lifetimes of copies end on
 * known frames. The last test loads the game scene instead and checks its sound bank, its mixer
 * levels and the access from scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/tween/TweenManager.h"
#include "frame/PlayOnceSoundComponent.h"
#include "frame/PlaySoundComponent.h"
#include "frame/SoundManager.h"
#include "frame/SoundManagerConsts.h"
#include "script/interpreter/Marshal.h"
#include "tests/support/ProcessState.h"

// Lets a test change the log level between two calls on the same running manager.
struct SoundManagerTestAccess {
  static void SetLog(SoundManager& manager, SoundManager::LogType log) { manager._log = log; }
};

using engine::Application;
using engine::AudioSource;
using Kind = engine::RecordingAudioOutput::Kind;

namespace {

constexpr float STEP = 0.01f;

// A manager with a few short sounds and the music tracks, on a fixed 10 ms step.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The sounds are created first and the SoundManager is added last, so its sources are already
  // there as children when the component starts. The fixed seed makes random picks repeatable.
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(STEP);
    engine::Random::InitState(7);
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    AddSound(root, "Coins 10", 0.2f);
    AddSound(root, "Long", 2.f);
    AddSound(root, "Pop1", 0.1f);
    AddSound(root, "Pop2", 0.1f);
    AddSound(root, "Pop3", 0.1f);
    for (const char* track : {"MenuMusic", "IngameMusic1", "IngameMusic2", "IngameMusic3", "IngameMusic4"}) {
      AddSound(root, track, 1.f);
    }
    manager = root->AddComponent<SoundManager>();
  }
  void TearDown() override {
    ResetProcessStateForTests();
  }
  // The child object and its clip get the same name, which is also the name passed to Play: Source
  // finds the child by its path, and Starts counts by clip. The samples are silence, as only the
  // length matters.
  static void AddSound(engine::GameObject* root, const std::string& name, float seconds) {
    auto* source = engine::GameObject::Create(name, root->transform())->AddComponent<AudioSource>();
    source->clip = engine::AudioSynth::MakeClip(name, engine::AudioSynth::Silence(seconds));
  }
  static AudioSource* Source(const std::string& name) {
    return engine::GameObject::Find("SoundManager/" + name)->GetComponent<AudioSource>();
  }
  int Starts(const std::string& clip) const { return output.Count(Kind::Start, clip); }
  // Turns seconds into whole frames, rounding to the nearest: 0.06 / 0.01 + 0.5 is about 6.5 and
  // is cut to 6. Without the 0.5, a quotient slightly under 6 would lose a frame.
  static void RunSeconds(float seconds) { Application::RunFrames(static_cast<int>(seconds / STEP + 0.5f)); }

  // As a member it exists before SetUp creates the first source, and it is still there when
  // TearDown resets the state.
  engine::RecordingAudioOutput output;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, PlayOnceHoldsBackRepeatsUnderOneAliasForTheMinimumDelay) {
  // The fifth argument is the minimum delay. The second call comes in the same frame and is
  // dropped; the third comes after six frames, and 0.06 s is more than 0.05 s.
  manager->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  manager->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  EXPECT_EQ(Starts("Coins 10"), 1);
  RunSeconds(0.06f);
  manager->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  EXPECT_EQ(Starts("Coins 10"), 2);

  // Two names under one alias share the delay.
  manager->PlayOnce("Pop1", false, 1.f, 1.f, 0.1f, "Pop");
  manager->PlayOnce("Pop2", false, 1.f, 1.f, 0.1f, "Pop");
  EXPECT_EQ(Starts("Pop1"), 1);
  // Pop2 has not sounded yet at this point. What holds it back is the time that Pop1 stored under
  // "Pop".
  EXPECT_EQ(Starts("Pop2"), 0);
  RunSeconds(0.11f);
  manager->PlayOnce("Pop2", false, 1.f, 1.f, 0.1f, "Pop");
  EXPECT_EQ(Starts("Pop2"), 1);
}

TEST_F(SoundManagerTest, InstantPlayIsSilentAndLeavesTheDelaysAlone) {
  // The flag is static, so it affects every call until it is cleared. It must be off again before
  // the last PlayOnce, which has to be heard.
  Grid::LevelView::InstantPlay = true;
  EXPECT_EQ(manager->Play("Pop1"), nullptr);
  manager->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  Grid::LevelView::InstantPlay = false;
  EXPECT_TRUE(output.records.empty());
  // The silenced PlayOnce stored no time: the next one plays at once.
  manager->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  EXPECT_EQ(Starts("Coins 10"), 1);
}

TEST_F(SoundManagerTest, PlaySetsTheSourceAndRestartsIt) {
  // The second argument asks for a copy. Without one, Play hands back the bank's own source with
  // the volume and pitch written to it.
  AudioSource* source = manager->Play("Long", false, 0.3f, 1.2f);
  ASSERT_EQ(source, Source("Long"));
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FLOAT_EQ(source->pitch, 1.2f);
  RunSeconds(0.5f);
  EXPECT_GT(source->time(), 0.f);
  // After 0.5 s the 2 s clip is still running, so this call meets a playing source. It has to go
  // back to the start without opening a second voice.
  EXPECT_EQ(manager->Play("Long"), source);
  EXPECT_FLOAT_EQ(source->time(), 0.f);
  EXPECT_EQ(output.ActiveVoices(), 1) << "a plain play restarts the one source";
}

TEST_F(SoundManagerTest, ACopyPlaysBesideTheSourceForItsClipLengthTimesItsPitch) {
  // With the copy flag each call makes a new child of the manager, so the same sound can overlap
  // itself and the bank's source is left alone.
  AudioSource* first = manager->Play("Long", true, 1.f, 0.5f);
  AudioSource* second = manager->Play("Long", true, 1.f, 0.5f);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, Source("Long"));
  EXPECT_NE(first, second);
  EXPECT_EQ(first->transform()->parent(), manager->transform());
  EXPECT_EQ(output.ActiveVoices(), 2);
  // The copy is destroyed during the test. A Ref then tests false, whereas the raw pointer would
  // be left dangling.
  engine::Ref<AudioSource> copy(first);
  // A 2 s clip at pitch 0.5 keeps its copy for 2 x 0.5 + 0.1 s, although it would play 4 s.
  RunSeconds(1.05f);
  // 1.05 s is just short of the lifetime of 1.1 s, and the next 0.1 s goes just past it. By then
  // both copies are gone, and the voice count of 0 shows that their sound was cut off with them.
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(output.ActiveVoices(), 0);
  EXPECT_TRUE(Source("Long") != nullptr);
}

TEST_F(SoundManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
  engine::LogCapture log;
  EXPECT_EQ(manager->Play("Nope"), nullptr);
  manager->Stop("Gone");
  manager->PlayOnce("Missing", false, 1.f, 1.f, 0.1f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Audio source named Nope found"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Audio source named Gone found"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Audio source named Missing found"));
  // Records of any kind would show here, so Stop with an unknown name has not reached the output
  // either.
  EXPECT_TRUE(output.records.empty());

  // An unknown track leaves the music playing at the new volume.
  manager->PlayMusic("MenuMusic", 0.5f);
  manager->PlayMusic("NoTrack", 0.2f);
  EXPECT_TRUE(Source("MenuMusic")->isPlaying());
  EXPECT_FLOAT_EQ(Source("MenuMusic")->volume, 0.2f);
}

TEST_F(SoundManagerTest, TheLogLevelSaysWhatPlaysAndOnWhichFrame) {
  engine::LogCapture log;
  manager->Play("Pop1");
  // At the level the manager starts with, a successful Play leaves no line with this prefix. The
  // two levels set below each add more.
  EXPECT_FALSE(log.Contains("SoundManager - "));
  SoundManagerTestAccess::SetLog(*manager, SoundManager::LogType::Default);
  manager->PlayOnce("Pop2", false, 1.f, 1.f, 0.1f, "Pops");
  EXPECT_TRUE(log.Contains("SoundManager - Create new Alias id on Pops"));
  EXPECT_TRUE(log.Contains("SoundManager - PlayOnce on Pop2"));
  EXPECT_FALSE(log.Contains(" on frame "));
  SoundManagerTestAccess::SetLog(*manager, SoundManager::LogType::Verbose);
  // No frame has run since SetUp reset the state, so these three make the frame number in the Stop
  // line exactly 3.
  Application::RunFrames(3);
  manager->Stop("Pop2");
  EXPECT_TRUE(log.Contains("SoundManager - Stop on Pop2 on frame 3"));
}

TEST_F(SoundManagerTest, MusicCrossFadesToTheNewTrackAndLoops) {
  // Nothing is playing yet, so the first track starts at its full volume without a fade.
  manager->PlayMusic("MenuMusic", 0.5f);
  AudioSource* menu = Source("MenuMusic");
  ASSERT_TRUE(menu->isPlaying());
  EXPECT_TRUE(menu->loop);
  EXPECT_FLOAT_EQ(menu->volume, 0.5f);

  manager->PlayMusic("IngameMusic2", 0.5f);
  AudioSource* ingame = Source("IngameMusic2");
  EXPECT_TRUE(ingame->isPlaying());
  EXPECT_TRUE(ingame->loop);
  // The new track is started at once but at volume 0, so both tracks run side by side during the
  // fade.
  EXPECT_FLOAT_EQ(ingame->volume, 0.f);
  RunSeconds(0.5f);
  // The old track drops fast, the new one rises late.
  EXPECT_TRUE(menu->isPlaying());
  // Both volumes are under 0.25 at the same moment. A fade whose two volumes always added up to
  // 0.5 could not give that.
  EXPECT_LT(menu->volume, 0.5f * 0.5f);
  EXPECT_LT(ingame->volume, 0.5f * 0.5f);
  RunSeconds(0.6f);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FLOAT_EQ(ingame->volume, 0.5f);
  EXPECT_TRUE(ingame->isPlaying());

  // With one of the two sources null there is nothing to fade between, and the tween handed back
  // is not active.
  EXPECT_FALSE(SoundManager::DOCrossFade(nullptr, menu, 1.f, 1.f).IsActive());
}

TEST_F(SoundManagerTest, LevelEventsFadeTheMusicDownAndASameTrackOnlyComesBackUp) {
  // The same seed is set again before LevelView_OnLevelLoaded. The manager then draws the name
  // that was drawn here and so meets the track already playing.
  engine::Random::InitState(3);
  const std::string track = SoundManagerConsts::GetRandomMusicName();
  manager->PlayMusic(track, 0.5f);
  AudioSource* music = Source(track);

  manager->LevelView_OnLevelCompleted();
  RunSeconds(0.6f);
  // The fade ends at 0.1 and not at silence, and the source goes on playing, so the next level
  // only has to raise its volume.
  EXPECT_NEAR(music->volume, 0.1f, 1e-5f);

  const int startsBefore = Starts(track);
  engine::Random::InitState(3);
  manager->LevelView_OnLevelLoaded();
  // No frame has run since the call, so the volume comes back at once and not through a tween.
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  EXPECT_EQ(Starts(track), startsBefore) << "no cross-fade to the track already playing";

  // A new track stops a running level-over fade.
  manager->LevelView_OnLevelFailed();
  // The track asked for must differ from the one drawn, or there would be nothing to fade to. A
  // level-over fade left running would go on writing the old track's volume during the cross-fade.
  manager->PlayMusic(track == "IngameMusic1" ? "IngameMusic2" : "IngameMusic1", 0.5f);
  RunSeconds(1.1f);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, TrackNamesAreTheFourInGameTracks) {
  for (int i = 0; i < 50; ++i) {
    const std::string name = SoundManagerConsts::GetRandomMusicName();
    ASSERT_TRUE(name == "IngameMusic1" || name == "IngameMusic2" || name == "IngameMusic3" || name == "IngameMusic4")
        << name;
  }
  EXPECT_EQ(SoundManagerConsts::GetMenuMusicName(), "MenuMusic");
}

TEST_F(SoundManagerTest, PlaySoundComponentKeepsItsIntervalPerComponentOrShared) {
  // Its own interval counts from the start of the run.
  auto* own = engine::GameObject::Create("Coins")->AddComponent<Audio::PlaySoundComponent>();
  own->SoundName = "Coins 10";
  own->MinInterval = 2.f;
  // The interval is 2 s and the time of the last play starts at 0. The calls at 0 s and 1 s are
  // therefore dropped although the sound was never heard, and the one at 2.1 s plays.
  own->Play();
  RunSeconds(1.f);
  own->Play();
  EXPECT_EQ(Starts("Coins 10"), 0);
  RunSeconds(1.1f);
  own->Play();
  EXPECT_EQ(Starts("Coins 10"), 1);

  // Shared by every component of the sound, whatever numbers are drawn.
  std::vector<Audio::PlaySoundComponent*> shared;
  for (int i = 0; i < 2; ++i) {
    auto* c = engine::GameObject::Create("Popper")->AddComponent<Audio::PlaySoundComponent>();
    c->SoundName = "Pop";
    // A number from 1 to MaxRndNumber is added to SoundName, so "Pop" becomes Pop1, Pop2 or Pop3.
    // The bank has no sound named plain "Pop".
    c->Random = true;
    c->MaxRndNumber = 3;
    c->IntervalForAllInstances = true;
    c->MinInterval = 1.f;
    shared.push_back(c);
  }
  // Which variant was drawn is not known, so the three counts are added up.
  auto pops = [this] { return Starts("Pop1") + Starts("Pop2") + Starts("Pop3"); };
  shared[0]->Play();
  EXPECT_EQ(pops(), 1);
  RunSeconds(0.5f);
  // These calls come from the other component, 0.5 s into the shared interval of 1 s, and are all
  // dropped. After another 0.6 s, 1.1 s have passed and the same component is heard.
  for (int i = 0; i < 5; ++i) shared[1]->Play();
  EXPECT_EQ(pops(), 1);
  RunSeconds(0.6f);
  shared[1]->Play();
  EXPECT_EQ(pops(), 2);
}

TEST_F(SoundManagerTest, SoundComponentsPlayOnAwake) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // Inactive while the components are set up, so that Awake runs at SetActive(true) with
  // PlayOnAwake and SoundName filled in. On an active object it would run inside AddComponent,
  // before either is set.
  holder->SetActive(false);
  auto* plain = holder->AddComponent<Audio::PlaySoundComponent>();
  plain->PlayOnAwake = true;
  plain->SoundName = "Long";
  auto* once = holder->AddComponent<Audio::PlayOnceSoundComponent>();
  once->PlayOnAwake = true;
  once->SoundName = "Coins 10";
  holder->SetActive(true);
  EXPECT_EQ(Starts("Long"), 1);
  EXPECT_EQ(Starts("Coins 10"), 1);
}

TEST_F(SoundManagerTest, PlayOnceSoundComponentSharesOneDelayAcrossNumberedVariants) {
  auto* c = engine::GameObject::Create("Popper")->AddComponent<Audio::PlayOnceSoundComponent>();
  c->SoundName = "Pop";
  c->Random = true;
  c->MaxRndNumber = 3;
  c->MinDelay = 0.2f;
  // The five calls may draw different variants, yet one delay covers them all, so the sum is 1 and
  // not up to 3.
  for (int i = 0; i < 5; ++i) c->Play();
  EXPECT_EQ(Starts("Pop1") + Starts("Pop2") + Starts("Pop3"), 1);

  // Without an alias the sound's own name is the key.
  auto* d = engine::GameObject::Create("Coins")->AddComponent<Audio::PlayOnceSoundComponent>();
  d->SoundName = "Coins 10";
  d->Play();
  d->Play();
  EXPECT_EQ(Starts("Coins 10"), 1);
  // Asks the manager directly, under the key the component has just used. Even a delay of 0 holds
  // the sound back within the same frame: the time since the last start must be greater than the
  // delay, and here both are 0.
  manager->PlayOnce("Coins 10", false, 1.f, 1.f, 0.f);
  EXPECT_EQ(Starts("Coins 10"), 1);
  RunSeconds(0.02f);
  d->Play();
  EXPECT_EQ(Starts("Coins 10"), 2);
}

// The game scene's sound bank and its start-up.
class GameSoundTest : public frametest::GameSceneTest {
 protected:
  // In place before LoadGame runs, so that the start of the menu music is on record; the test
  // expects to find exactly one.
  engine::RecordingAudioOutput output;
};

TEST_F(GameSoundTest, TheSceneHoldsEverySoundTheGamePlaysAndStartsTheMenuMusic) {
  GameManager* game = LoadGame();
  Application::RunFrames(5);
  ASSERT_TRUE(GameManager::IsInitialized);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);

  engine::LogCapture log;
  for (const char* name :
       {"Click", "Block", "Slime", "IceHit", "BubbleExplosion", "Grass", "Plop", "Merge", "Bonus", "Drop",
        "CoinSingle", "Laser1", "Laser2", "Laser3", "Swoosh", "LockOpening", "GarageDoorOpening", "LockHit",
        "GlassBreak", "WoodExplosion", "HelicoStart", "Helico", "WetClick", "Victory", "Fail", "Positive 5",
        "Pop sound 5", "Pop sound 6", "DropCoins", "Coins 10", "PUPop", "Win sound 2", "MenuMusic", "IngameMusic1",
        "IngameMusic2", "IngameMusic3", "IngameMusic4"}) {
    // Set to null for each name, so a missing sound can't pass with the source of the one before
    // it. The checks use EXPECT, so one run reports every missing name.
    AudioSource* source = nullptr;
    EXPECT_TRUE(SoundManager::CheckForAudioSourcePresence(name, source)) << name;
    if (source) {
      EXPECT_TRUE(source->clip && source->clip->length() > 0.f) << name;
    }
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No Audio source"));

  // Scripts reach the sound and haptics types by name.
  auto& registry = ZibScript::Registry::Instance();
  for (const char* type : {"SoundManager", "SoundManager.LogType", "SoundManagerConsts", "Audio.PlaySoundComponent",
                           "Audio.PlayOnceSoundComponent", "HapticKind", "HapticsTrigger", "AndroidTriggerHaptics"}) {
    EXPECT_NE(registry.FindType(type), nullptr) << type;
  }
  const ZibScript::Type* soundType = registry.FindType("SoundManager");
  ASSERT_NE(soundType, nullptr);
  EXPECT_FALSE(soundType->GetProperty("Instance")->GetValue(ZibScript::Value()).IsNull());

  ASSERT_EQ(output.Count(Kind::Start, "MenuMusic"), 1);
  AudioSource* menu = engine::GameObject::Find("SoundManager/MenuMusic")->GetComponent<AudioSource>();
  EXPECT_TRUE(menu->isPlaying() && menu->loop);
  EXPECT_FLOAT_EQ(menu->volume, 0.5f);
  // Starts at a value that no check below expects, so a GetFloat that wrote nothing would be
  // noticed.
  float db = 1.f;
  ASSERT_TRUE(sound->Mixer && sound->Mixer->GetFloat("MusicVolume", db));
  // -6 dB is about half the amplitude, whereas 0 dB for the effects leaves them unchanged.
  EXPECT_FLOAT_EQ(db, -6.f);
  ASSERT_TRUE(sound->Mixer->GetFloat("SFXVolume", db));
  EXPECT_FLOAT_EQ(db, 0.f);

  // Music off: its parameter goes to -140 dB while the track keeps playing.
  game->Save()->MusicActive = false;
  game->Save()->SFXActive = false;
  // Carries the two switches from the save to the mixer parameters, so it has to follow the
  // change.
  sound->RefreshSoundSettings();
  ASSERT_TRUE(sound->Mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -140.f);
  ASSERT_TRUE(sound->Mixer->GetFloat("SFXVolume", db));
  EXPECT_FLOAT_EQ(db, -140.f);
  Application::RunFrames(2);
  EXPECT_TRUE(menu->isPlaying());
  // A plain conversion of -140 dB gives a factor of 1e-7, which EXPECT_FLOAT_EQ does not take for
  // 0. The voice's gain has to be exactly zero.
  EXPECT_FLOAT_EQ(output.Settings(output.records.back().voice)->gain, 0.f);

  game->Save()->MusicActive = true;
  game->Save()->SFXActive = true;
  sound->RefreshSoundSettings();
  ASSERT_TRUE(sound->Mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -6.f);
  ASSERT_TRUE(sound->Mixer->GetFloat("SFXVolume", db));
  EXPECT_FLOAT_EQ(db, 0.f);
}

}  // namespace
