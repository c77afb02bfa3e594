#pragma once
// Plays a sound by name from a scene object, at most once per minimum delay under its alias:
// at creation, or when an animation event or a button calls Play.

#include <string>

#include "engine/Component.h"

namespace Audio {

class PlayOnceSoundComponent : public engine::Component {
  ENGINE_COMPONENT(PlayOnceSoundComponent)

 public:
  bool PlayOnAwake = false;
  // Adds a number from 1 to MaxRndNumber to the name; the numbered variants share one delay.
  bool Random = false;
  std::string SoundName;
  int MaxRndNumber = 2;
  // Plays a separate copy, so that overlapping plays do not cut each other.
  bool Instance = false;
  float Volume = 1.f;
  float Pitch = 1.f;
  // Seconds of unscaled time.
  float MinDelay = 0.01f;
  // Shares the delay with other sounds; empty for the sound's own.
  std::string Alias;

  void Awake() override;
  void Play();
};

}  // namespace Audio
