#pragma once
// A handle to a running tween (or sequence). Copies share the tween; a handle whose
// tween was killed, completed and removed, or never made answers "inactive" to
// everything and ignores every call. Settings return the handle so they chain:
//   TweenManager::To(getter, setter, 1.f, 0.3f).SetEase(Ease::OutBack).SetLink(gameObject);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class GameObject;
struct TweenCore;

class TweenBase {
 public:
  TweenBase() = default;

  bool IsActive() const;    // alive: not killed
  bool IsPlaying() const;   // alive, not paused and not complete
  bool IsComplete() const;
  // Seconds played, delay excluded; with includeLoops, across all loops.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinite for endless loops); 0 when inactive.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;
  float timeScale() const;
  const std::string& id() const;

  // complete = true first jumps to the end with callbacks. OnKill runs in both cases.
  void Kill(bool complete = false);
  // Jumps to the end; killed afterwards unless auto-kill is off. Endless loops end their current loop.
  void Complete(bool withCallbacks = true);
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start values and playing; includeDelay waits the delay again.
  void Restart(bool includeDelay = true);
  // Jumps to a position (seconds, delay excluded, loops included) without callbacks.
  void Goto(float position, bool andPlay = false);

  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenBase& a, const TweenBase& b) {
    return a._index == b._index && a._generation == b._generation;
  }

  // For the manager and the shortcuts.
  TweenCore* Core() const;
  static TweenBase FromCore(const TweenCore* core);

 protected:
  void DoSetId(std::string id);
  void DoSetTarget(const void* target);
  void DoSetLink(GameObject* gameObject, LinkBehaviour behaviour);
  void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
  void DoSetEase(std::shared_ptr<const Curve> curve);
  void DoSetDelay(float delay);
  void DoSetLoops(int loops, LoopType loopType);
  void DoSetRelative(bool relative);
  void DoSetUpdate(bool ignoreTimeScale);
  void DoSetAutoKill(bool autoKill);
  void DoSetTimeScale(float timeScale);
  void DoSetCallback(int which, std::function<void()> callback);
  void DoFrom();
  void DoFromValue(const void* value, const std::type_info& type);
  void DoFromNumber(double value);

  uint32_t _index = 0;
  uint32_t _generation = 0;  // 0: no tween
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenSettings : public TweenBase {
 public:
  Self SetId(std::string id) { DoSetId(std::move(id)); return self(); }
  Self SetTarget(const void* target) { DoSetTarget(target); return self(); }
  Self SetLink(GameObject* gameObject, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    DoSetLink(gameObject, behaviour);
    return self();
  }
  Self SetEase(Ease ease) { DoSetEase(ease, Easing::UNSET, Easing::UNSET); return self(); }
  Self SetEase(Ease ease, float overshootOrAmplitude, float period = Easing::UNSET) {
    DoSetEase(ease, overshootOrAmplitude, period);
    return self();
  }
  // A curve ease: progress = the curve's value at the elapsed fraction. The curve is copied.
  Self SetEase(const Curve& curve) { DoSetEase(std::make_shared<const Curve>(curve)); return self(); }
  Self SetEase(std::shared_ptr<const Curve> curve) { DoSetEase(std::move(curve)); return self(); }
  Self SetDelay(float seconds) { DoSetDelay(seconds); return self(); }
  // loops: -1 for endless.
  Self SetLoops(int loops, LoopType loopType = LoopType::Restart) { DoSetLoops(loops, loopType); return self(); }
  Self SetRelative(bool relative = true) { DoSetRelative(relative); return self(); }
  // true: real time, unaffected by Time's time scale.
  Self SetUpdate(bool ignoreTimeScale) { DoSetUpdate(ignoreTimeScale); return self(); }
  Self SetAutoKill(bool autoKill) { DoSetAutoKill(autoKill); return self(); }
  Self SetTimeScale(float timeScale) { DoSetTimeScale(timeScale); return self(); }

  Self OnStart(std::function<void()> callback) { DoSetCallback(0, std::move(callback)); return self(); }
  Self OnUpdate(std::function<void()> callback) { DoSetCallback(1, std::move(callback)); return self(); }
  Self OnStepComplete(std::function<void()> callback) { DoSetCallback(2, std::move(callback)); return self(); }
  Self OnComplete(std::function<void()> callback) { DoSetCallback(3, std::move(callback)); return self(); }
  Self OnKill(std::function<void()> callback) { DoSetCallback(4, std::move(callback)); return self(); }

 private:
  Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(const TweenBase& base) : TweenSettings<Tween>() { static_cast<TweenBase&>(*this) = base; }

  // The end value given at creation becomes the start, and the current value the end.
  // Applied at once. Call SetRelative first when the given value is an offset.
  Tween From() { DoFrom(); return *this; }
  // Starts from this value (applied at once) towards the end value given at creation. A
  // number for a vector tween means that number on every axis.
  template <class T>
  Tween From(const T& startValue) {
    if constexpr (std::is_arithmetic_v<T>) {
      DoFromNumber(static_cast<double>(startValue));
    } else {
      DoFromValue(&startValue, typeid(T));
    }
    return *this;
  }
};

}  // namespace engine
