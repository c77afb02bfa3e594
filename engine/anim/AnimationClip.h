#pragma once
// A clip written as data: keyframed tracks, each driving one float property of an object in
// the animated tree, and events that call named methods at given times.

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Curve.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationTrack {
  // "" for the animated object itself, else a child path ("Hand/Finger").
  std::string path;
  // A name known to AnimationBindings ("localPosition.y", "color.a", "alpha", "active", ...).
  std::string property;
  Curve curve;
};

struct AnimationEvent {
  float time = 0.f;
  std::string functionName;
  float floatParameter = 0.f;
  int intParameter = 0;
  std::string stringParameter;
};

class AnimationClip {
 public:
  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  // Seconds; 0 takes the last key or event time.
  float duration = 0.f;

  float length() const;
  bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
  // Clip time for a time since the start, by the wrap mode.
  float WrapTime(float time) const;
  // Applies every track at clip time `time` to the tree under root. Tracks whose object or
  // property is missing are skipped.
  void Sample(GameObject* root, float time) const;
  // Calls the events whose time lies in (from, to] (from a start of -1 includes time 0),
  // `to` and `from` being times since the start (wrapped here for looping clips).
  void FireEvents(GameObject* target, float from, float to) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
