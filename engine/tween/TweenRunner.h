#pragma once
// The machinery behind TweenManager and the handles: slots, the update, and the moves
// of a tween's playhead (loops, sequences, callbacks). Not for game code.

#include <cstdint>
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenRunner {
 public:
  static TweenCore* Resolve(uint32_t index, uint32_t generation);
  static TweenCore* Allocate(bool isSequence);

  static void Update(float deltaTime, float unscaledDeltaTime);
  static void Kill(TweenCore* core, bool complete);
  static void Complete(TweenCore* core, bool withCallbacks);
  static void Restart(TweenCore* core, bool includeDelay);
  static void Goto(TweenCore* core, float position, bool andPlay);
  static void Insert(TweenCore* sequence, float atPosition, TweenCore* tween);
  static void InsertCallback(TweenCore* sequence, float atPosition, std::function<void()> callback);
  static void PrependInterval(TweenCore* sequence, float seconds);

  // Every live top-level tween, in creation order, that matches; returns how many.
  static int ForEach(const std::function<bool(const TweenCore&)>& match, const std::function<void(TweenCore*)>& action);
  // The same walk killing those on `target`, without the calls through std::function; skipped
  // when no tween slot holds the target (every piece taken from its pool asks three times).
  static int KillByTarget(const void* target, bool complete);
  // Every write of a tween's target goes through here, so the slots holding each are counted.
  static void SetTarget(TweenCore* core, const void* target);

  static void SetCapacity(int tweens, int sequences);
  static int tweenCapacity();
  static int sequenceCapacity();
  static int liveTweens();
  static int liveSequences();
  static uint32_t NextRandom();
  static void Reset();

  // Link support (TweenLink.cpp): the object's life and whether it is active in the hierarchy.
  static void SetLink(TweenCore* core, GameObject* gameObject, LinkBehaviour behaviour);
  static bool LinkActive(const GameObject* gameObject);
  // Hooks the manager into the frame loop (TweenFrameHook.cpp).
  static void EnsureFrameHook();
  static void DropFrameHook();

 private:
  static bool Alive(const TweenCore* core, uint32_t generation) { return core->alive && core->generation == generation; }
  static void Fire(const std::function<void()>& callback);
  static void KillNow(TweenCore* core);
  static bool CheckLink(TweenCore* core);
  static void StartUp(TweenCore* core);
  static void Step(TweenCore* core, float delta);
  static void Advance(TweenCore* core, float delta);
  static void Render(TweenCore* core, int loop);
  static void RenderSequence(TweenCore* sequence, float to);
  static void GotoNested(TweenCore* tween, float position, bool forward);
  static void Rewind(TweenCore* core);
  static void Compact();
};

}  // namespace engine
