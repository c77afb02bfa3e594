#pragma once
// Plays a sound by name from a scene object: at creation, or when an animation event or a
// button calls Play. A minimum interval can hold back repeats, per component or shared by
// every component playing the same sound.

#include <map>
#include <string>

#include "engine/Component.h"

namespace Audio {

class PlaySoundComponent : public engine::Component {
  ENGINE_COMPONENT(PlaySoundComponent)

 public:
  bool PlayOnAwake = false;
  // Adds a number from 1 to MaxRndNumber to the name.
  bool Random = false;
  std::string SoundName;
  int MaxRndNumber = 2;
  // Plays a separate copy, so that overlapping plays do not cut each other.
  bool Instance = false;
  float Volume = 1.f;
  float Pitch = 1.f;
  bool IntervalForAllInstances = false;
  // Seconds of unscaled time.
  float MinInterval = 0.f;

  void Awake() override;
  void Play();

  static void ResetStaticsForTests() { _lastPlayedCommon.clear(); }

 private:
  float _lastPlayed = 0.f;
  static inline std::map<std::string, float> _lastPlayedCommon;
};

}  // namespace Audio
