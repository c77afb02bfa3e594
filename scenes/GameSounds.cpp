/*
 * Synthesises the game's effects and music from tones, sweeps and noise, and hangs them on a
 * SoundManager object as child audio sources. Sounds() is a table whose entries hold a recipe
 * rather than samples, so a buffer is computed only when the callback handed to the clip cache
 * asks for that entry by index. MakeSoundManager() builds the mixer, obtains the clips, creates
 * one child per entry and adds the manager component after them. Definitions, names and clips
 * share one index throughout, so their orders must stay equal.
 */
#include "scenes/GameSounds.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "frame/SoundManager.h"

namespace scenes {

namespace {

using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;
using Buffer = std::vector<float>;

// Semitones above A4.
float Note(float semitones) { return 440.f * std::pow(2.f, semitones / 12.f); }

// An almost immediate attack, no decay and full sustain: the end of the sound is shaped by
// `release` alone.
Envelope Pluck(float release) { return Envelope{0.002f, 0.f, 1.f, release}; }

// Silence in front lets Mix start one layer later than another, since mixed buffers otherwise
// begin together.
Buffer Delayed(float seconds, Buffer sound) { return AudioSynth::Concat({AudioSynth::Silence(seconds), sound}); }

// Notes one after the other, each `step` seconds long.
Buffer Arpeggio(std::initializer_list<float> semitones, float step, Waveform wave, float volume) {
  Buffer out;
  for (float s : semitones) {
    // The release is 60% of the step, so quick runs get short tails: a 0.07 s note releases over
    // 0.042 s, a 0.2 s note over 0.12 s.
    Buffer tone = AudioSynth::Tone(Note(s), step, wave, volume, Pluck(step * 0.6f));
    out.insert(out.end(), tone.begin(), tone.end());
  }
  return out;
}

// A looping track: a bass note per bar under a repeated arpeggio of the bar's chord.
Buffer Track(float root, const std::vector<std::vector<float>>& chords, float beat, Waveform lead) {
  // Each chord gives one bar of eight beats, so four chords at a beat of 0.3 s make a loop of 9.6
  // s. A chord needs at least one note: its size is a divisor below and its first note is the
  // bass.
  Buffer out;
  for (const auto& chord : chords) {
    Buffer bar;
    for (int i = 0; i < 8; ++i) {
      // The chord is walked in order and wraps round, and the second half of the bar is an octave
      // up. With {0, 4, 7, 11} the offsets from the root are 0, 4, 7, 11, then 12, 16, 19, 23.
      const float s = root + chord[static_cast<std::size_t>(i) % chord.size()] + (i >= 4 ? 12.f : 0.f);
      Buffer tone = AudioSynth::Tone(Note(s), beat, lead, 0.18f, Envelope{0.01f, 0.05f, 0.7f, beat * 0.5f});
      bar.insert(bar.end(), tone.begin(), tone.end());
    }
    // The bass lasts all eight beats, so it ends with the bar. It lies two octaves below the
    // chord's first note: a root of -9 with a chord starting at 0 gives -33 semitones, about 65
    // Hz.
    Buffer bass = AudioSynth::Tone(Note(root + chord[0] - 24.f), beat * 8.f, Waveform::Triangle, 0.22f,
                                   Envelope{0.02f, 0.3f, 0.6f, 0.2f});
    // Mixing bar by bar, before appending, keeps each bass note under its own chord.
    Buffer mixed = AudioSynth::Mix({bar, bass});
    out.insert(out.end(), mixed.begin(), mixed.end());
  }
  return out;
}

// One table row. `name` becomes both the child object's name and the clip's name in the cache.
// `music` picks the mixer group and `loop` the source's repeat; they are separate because "Helico"
// loops yet belongs with the effects.
struct SoundDef {
  const char* name;
  std::function<Buffer()> make;
  bool music = false;
  bool loop = false;
};

// Chords are semitone offsets from the root that each track passes in, so one progression serves
// several tracks at different pitches. The music lambdas capture their progression by value
// because they run after this function has returned and its locals are gone.
std::vector<SoundDef> Sounds() {
  const std::vector<std::vector<float>> pop{{0, 4, 7, 11}, {-3, 0, 4, 7}, {5, 9, 12, 16}, {7, 11, 14, 17}};
  const std::vector<std::vector<float>> calm{{0, 7, 12, 16}, {5, 12, 17, 21}, {-3, 4, 9, 12}, {7, 14, 19, 23}};
  const std::vector<std::vector<float>> minor{{0, 3, 7, 10}, {-4, 0, 3, 7}, {-7, -3, 0, 5}, {-5, -1, 2, 7}};
  return {
      {"Click", [] { return AudioSynth::Tone(Note(15), 0.05f, Waveform::Sine, 0.8f, Pluck(0.04f)); }},
      {"WetClick",
       [] { return AudioSynth::Sweep(Note(10), Note(22), 0.07f, Waveform::Sine, 0.8f, Pluck(0.05f)); }},
      {"Block", [] { return AudioSynth::Tone(Note(-17), 0.12f, Waveform::Square, 0.4f, Pluck(0.1f)); }},
      {"Slime", [] { return AudioSynth::Sweep(Note(-5), Note(-19), 0.25f, Waveform::Sine, 0.8f, Pluck(0.2f)); }},
      {"IceHit",
       [] {
         // Both layers start together; the 0.2 s tone outlasts the 0.15 s noise and leaves a short
         // ring after the hit.
         return AudioSynth::Mix({AudioSynth::Noise(0.15f, 0.4f, Pluck(0.12f), 7),
                                 AudioSynth::Tone(Note(31), 0.2f, Waveform::Sine, 0.4f, Pluck(0.18f))});
       }},
      {"BubbleExplosion",
       [] { return AudioSynth::Sweep(Note(2), Note(26), 0.18f, Waveform::Sine, 0.8f, Pluck(0.12f)); }},
      {"Grass", [] { return AudioSynth::Noise(0.2f, 0.35f, Envelope{0.03f, 0.f, 1.f, 0.15f}, 11); }},
      {"Plop", [] { return AudioSynth::Sweep(Note(-2), Note(10), 0.1f, Waveform::Sine, 0.9f, Pluck(0.08f)); }},
      {"Merge", [] { return AudioSynth::Sweep(Note(-14), Note(-2), 0.3f, Waveform::Triangle, 0.7f, Pluck(0.2f)); }},
      {"Bonus", [] { return Arpeggio({12, 16, 19, 24}, 0.07f, Waveform::Triangle, 0.6f); }},
      {"Drop", [] { return AudioSynth::Sweep(Note(7), Note(-5), 0.1f, Waveform::Sine, 0.7f, Pluck(0.08f)); }},
      {"CoinSingle", [] { return Arpeggio({27, 32}, 0.06f, Waveform::Square, 0.25f); }},
      {"Laser1", [] { return AudioSynth::Sweep(Note(36), Note(12), 0.2f, Waveform::Saw, 0.35f, Pluck(0.15f)); }},
      {"Laser2", [] { return AudioSynth::Sweep(Note(34), Note(9), 0.22f, Waveform::Saw, 0.35f, Pluck(0.15f)); }},
      {"Laser3", [] { return AudioSynth::Sweep(Note(38), Note(14), 0.18f, Waveform::Saw, 0.35f, Pluck(0.15f)); }},
      {"Swoosh", [] { return AudioSynth::Noise(0.35f, 0.4f, Envelope{0.15f, 0.f, 1.f, 0.2f}, 3); }},
      {"LockOpening", [] { return Arpeggio({0, 7, 12}, 0.08f, Waveform::Square, 0.3f); }},
      {"GarageDoorOpening",
       [] {
         // Noise and the octave-wide rising sweep have equal length and the same envelope, so they
         // swell and fade as one sound.
         return AudioSynth::Mix({AudioSynth::Noise(0.6f, 0.2f, Envelope{0.1f, 0.f, 1.f, 0.3f}, 5),
                                 AudioSynth::Sweep(Note(-33), Note(-21), 0.6f, Waveform::Saw, 0.25f,
                                                   Envelope{0.1f, 0.f, 1.f, 0.3f})});
       }},
      {"LockHit", [] { return AudioSynth::Tone(Note(19), 0.08f, Waveform::Square, 0.4f, Pluck(0.07f)); }},
      {"GlassBreak",
       [] {
         return AudioSynth::Mix({AudioSynth::Noise(0.3f, 0.5f, Pluck(0.25f), 13),
                                 AudioSynth::Tone(Note(40), 0.15f, Waveform::Sine, 0.3f, Pluck(0.12f))});
       }},
      {"WoodExplosion",
       [] {
         return AudioSynth::Mix({AudioSynth::Noise(0.4f, 0.6f, Pluck(0.35f), 17),
                                 AudioSynth::Sweep(Note(-24), Note(-36), 0.4f, Waveform::Triangle, 0.5f,
                                                   Pluck(0.35f))});
       }},
      {"HelicoStart",
       [] { return AudioSynth::Sweep(Note(-31), Note(-19), 0.4f, Waveform::Saw, 0.4f, Pluck(0.1f)); }},
      {"Helico",
       [] {
         // Eight beats of 0.06 s, each followed by 0.02 s of silence, make a 0.64 s loop. The last
         // silence matters: without it the first beat would follow the eighth with no gap when the
         // source wraps round.
         Buffer blades;
         for (int i = 0; i < 8; ++i) {
           Buffer beat = AudioSynth::Noise(0.06f, 0.35f, Pluck(0.05f), 19u + static_cast<unsigned>(i));
           blades = AudioSynth::Concat({blades, beat, AudioSynth::Silence(0.02f)});
         }
         return blades;
       },
       false, true},
      {"Victory", [] { return Arpeggio({0, 4, 7, 12, 16, 19, 24}, 0.11f, Waveform::Triangle, 0.6f); }},
      {"Fail", [] { return Arpeggio({7, 6, 5, 4}, 0.2f, Waveform::Triangle, 0.6f); }},
      {"Positive 5", [] { return Arpeggio({12, 19, 24}, 0.1f, Waveform::Sine, 0.7f); }},
      {"Pop sound 5", [] { return AudioSynth::Sweep(Note(5), Note(17), 0.08f, Waveform::Sine, 0.8f, Pluck(0.06f)); }},
      {"Pop sound 6",
       [] { return AudioSynth::Sweep(Note(10), Note(22), 0.06f, Waveform::Sine, 0.8f, Pluck(0.05f)); }},
      {"DropCoins",
       [] {
         // The second run starts 0.12 s late, as the first reaches its third note, so the runs
         // overlap for two notes and the whole lasts 0.36 s.
         return AudioSynth::Mix({Arpeggio({27, 32, 29, 34}, 0.06f, Waveform::Square, 0.2f),
                                 Delayed(0.12f, Arpeggio({31, 36, 33, 38}, 0.06f, Waveform::Square, 0.2f))});
       }},
      {"Coins 10", [] { return Arpeggio({31, 36}, 0.05f, Waveform::Square, 0.25f); }},
      {"PUPop", [] { return AudioSynth::Sweep(Note(0), Note(19), 0.12f, Waveform::Triangle, 0.7f, Pluck(0.08f)); }},
      {"Win sound 2", [] { return Arpeggio({12, 16, 19, 24, 28, 31}, 0.09f, Waveform::Sine, 0.6f); }},
      {"MenuMusic", [calm] { return Track(-9, calm, 0.3f, Waveform::Sine); }, true, true},
      {"IngameMusic1", [pop] { return Track(-9, pop, 0.22f, Waveform::Triangle); }, true, true},
      {"IngameMusic2", [minor] { return Track(-7, minor, 0.24f, Waveform::Triangle); }, true, true},
      {"IngameMusic3", [calm] { return Track(-4, calm, 0.2f, Waveform::Sine); }, true, true},
      {"IngameMusic4", [pop] { return Track(-2, pop, 0.21f, Waveform::Square); }, true, true},
  };
}

}  // namespace

SoundManager* MakeSoundManager() {
  engine::AudioMixerPtr mixer = engine::AudioMixer::Create("GameMixer");
  // The parameters are exposed before the groups are added, as the groups refer to them by these
  // names.
  mixer->ExposeParameter("SFXVolume", 0.f);
  mixer->ExposeParameter("MusicVolume", -6.f);
  engine::AudioMixerGroupPtr sfx = mixer->AddGroup("SFX", mixer->master(), "SFXVolume");
  engine::AudioMixerGroupPtr music = mixer->AddGroup("Music", mixer->master(), "MusicVolume");

  engine::GameObject* root = engine::GameObject::Create("SoundManager");
  // The cache callback refers to this vector and indexes it, so it has to outlive the Get call and
  // keep its order once the names are collected.
  const std::vector<SoundDef> defs = Sounds();
  std::vector<std::string> names;
  for (const SoundDef& def : defs) names.emplace_back(def.name);
  // Made once, then read back at every start; the build's key changes with these sources.
  const std::vector<engine::AudioClipPtr> clips =
      engine::AudioClipCache::Get(TOLLAMER_SOUNDS_KEY, names, [&defs](std::size_t i) { return defs[i].make(); });
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const SoundDef& def = defs[i];
    engine::GameObject* child = engine::GameObject::Create(def.name, root->transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->clip = clips[i];
    source->loop = def.loop;
    source->outputAudioMixerGroup = def.music ? music : sfx;
  }
  // Added last: it finds its sources when it is created.
  auto* manager = root->AddComponent<SoundManager>();
  // The mixer is assigned after the component exists, so whatever the manager does while being
  // added cannot rely on it.
  manager->Mixer = mixer;
  return manager;
}

}  // namespace scenes
