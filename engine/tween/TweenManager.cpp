/*
 * Creates tweens and sequences and acts on live ones in bulk. Creation takes a core from
 * TweenRunner::Allocate, fills it in and wraps it in a handle. The bulk calls give
 * TweenRunner::ForEach a test that picks cores and an action to run on them, and use the count it
 * returns. The remaining methods forward to TweenRunner, and no state is kept here.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

Tween TweenManager::CreateTween(std::unique_ptr<TweenPlugin> plugin, float duration) {
  TweenCore* core = TweenRunner::Allocate(false);
  core->plugin = std::move(plugin);
  // The comparison also turns a NaN duration into 0, since it is false for NaN.
  core->duration = duration > 0.f ? duration : 0.f;
  return Tween(TweenBase::FromCore(core));
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this number, which lives as long as either lambda, so the getter reads
  // back what the setter last wrote.
  auto value = std::make_shared<float>(from);
  return To([value] { return *value; },
            [value, onValue = std::move(onValue)](float v) {
              *value = v;
              if (onValue) onValue(v);
            },
            to, duration);
}

Tween TweenManager::TimeScaleTo(const TweenBase& tween, float endValue, float duration) {
  // The captured copy looks its core up at each step, so once that tween is gone the getter gives
  // 0 and the setter does nothing.
  Tween other(tween);
  return To([other] { return other.timeScale(); }, [other](float v) mutable { other.SetTimeScale(v); }, endValue,
            duration)
      .SetTarget(tween.Core());
}

Sequence TweenManager::CreateSequence() { return Sequence(TweenBase::FromCore(TweenRunner::Allocate(true))); }

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  TweenCore* core = TweenRunner::Allocate(false);
  // The wait is stored as the duration, not the delay, and the callback as onComplete. A call
  // after 2 s therefore reports Duration 2 and Delay 0, and calling OnComplete on the returned
  // handle replaces the callback.
  core->duration = delay > 0.f ? delay : 0.f;
  core->ease = Ease::Linear;
  core->ignoreTimeScale = ignoreTimeScale;
  core->onComplete = std::move(callback);
  return Tween(TweenBase::FromCore(core));
}

namespace {

// Without the flag, searching for an empty id would match every tween that was given none.
bool HasId(const TweenCore& core, const std::string& id) { return core.hasId && core.id == id; }

}  // namespace

int TweenManager::KillById(const std::string& id, bool complete) {
  return TweenRunner::ForEach([&](const TweenCore& c) { return HasId(c, id); },
                              [&](TweenCore* c) { TweenRunner::Kill(c, complete); });
}

int TweenManager::KillByTarget(const void* target, bool complete) {
  // Tweens without a target hold null, so a null search would otherwise reach all of them.
  if (!target) return 0;
  return TweenRunner::KillByTarget(target, complete);
}

int TweenManager::KillAll(bool complete) {
  return TweenRunner::ForEach([](const TweenCore&) { return true; },
                              [&](TweenCore* c) { TweenRunner::Kill(c, complete); });
}

int TweenManager::CompleteById(const std::string& id, bool withCallbacks) {
  // Tweens that are complete but still alive are left out, so they are neither completed again nor
  // counted.
  return TweenRunner::ForEach([&](const TweenCore& c) { return HasId(c, id) && !c.complete; },
                              [&](TweenCore* c) { TweenRunner::Complete(c, withCallbacks); });
}

int TweenManager::CompleteByTarget(const void* target, bool withCallbacks) {
  if (!target) return 0;
  return TweenRunner::ForEach([&](const TweenCore& c) { return c.target == target && !c.complete; },
                              [&](TweenCore* c) { TweenRunner::Complete(c, withCallbacks); });
}

int TweenManager::CompleteAll(bool withCallbacks) {
  return TweenRunner::ForEach([](const TweenCore& c) { return !c.complete; },
                              [&](TweenCore* c) { TweenRunner::Complete(c, withCallbacks); });
}

bool TweenManager::IsTweening(const void* target) {
  if (!target) return false;
  // The action is empty because just the count matters. A paused tween does not count here, though
  // IsTweeningId does count it.
  return TweenRunner::ForEach([&](const TweenCore& c) { return c.target == target && c.playing && !c.complete; },
                              [](TweenCore*) {}) > 0;
}

bool TweenManager::IsTweeningId(const std::string& id) {
  return TweenRunner::ForEach([&](const TweenCore& c) { return HasId(c, id) && !c.complete; }, [](TweenCore*) {}) > 0;
}

void TweenManager::SetCapacity(int tweens, int sequences) { TweenRunner::SetCapacity(tweens, sequences); }
int TweenManager::tweenCapacity() { return TweenRunner::tweenCapacity(); }
int TweenManager::sequenceCapacity() { return TweenRunner::sequenceCapacity(); }
int TweenManager::ActiveTweens() { return TweenRunner::liveTweens(); }
int TweenManager::ActiveSequences() { return TweenRunner::liveSequences(); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) { TweenRunner::Update(deltaTime, unscaledDeltaTime); }
void TweenManager::Reset() { TweenRunner::Reset(); }
uint32_t TweenManager::NextRandom() { return TweenRunner::NextRandom(); }

}  // namespace engine
