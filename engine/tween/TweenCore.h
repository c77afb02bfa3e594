#pragma once
// The state of one tween or sequence, kept in a slot of the manager. Game code never
// sees it: it holds a Tween or Sequence handle, which finds the slot through its
// generation and answers "inactive" once the slot has been killed or reused.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

class GameObject;

struct TweenCore;

// One entry of a sequence's timeline: a nested tween or a callback at a time.
struct SequenceItem {
  float start = 0.f;
  float duration = 0.f;  // a nested tween's full length, loops included
  TweenCore* tween = nullptr;
  std::function<void()> callback;
};

struct TweenCore {
  uint32_t index = 0;
  uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  TweenCore* parent = nullptr;  // the sequence that owns and drives this tween

  // Settings
  std::string id;
  bool hasId = false;
  const void* target = nullptr;
  std::shared_ptr<ObjectLife> linkLife;
  GameObject* linkObject = nullptr;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
  bool linkWasActive = true;
  float delay = 0.f;
  float duration = 0.f;
  int loops = 1;  // -1 for endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Easing::DEFAULT_EASE;
  float easeParam = Easing::UNSET;
  float easePeriod = Easing::UNSET;
  std::shared_ptr<const Curve> curve;
  float timeScale = 1.f;
  bool ignoreTimeScale = false;
  bool autoKill = true;

  // Play state
  bool playing = true;
  bool started = false;    // OnStart fired, start values read
  bool delayDone = false;
  bool complete = false;
  float elapsedDelay = 0.f;
  int completedLoops = 0;
  float position = 0.f;    // within the current loop

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  std::unique_ptr<TweenPlugin> plugin;  // tweens

  std::vector<SequenceItem> items;      // sequences, sorted by start time
  float lastItemStart = 0.f;            // where Join puts the next item
  float sequencePosition = -1.f;        // last rendered playhead; -1 before the first render

  void Reset();
  float EasedProgress(float t) const;
  float TotalDuration() const;  // infinite for endless loops
};

}  // namespace engine
